#!/usr/bin/python3
# Makes a plan folder of YEARS years of daily pages ending today, one line of
# text on each, in the format the program writes: the data of the start-up and
# typing benchmarks. Usage: makeplanfolder.py PLAN_FOLDER YEARS
import datetime, os, sys
root = os.path.join(sys.argv[1], "daily")
years = int(sys.argv[2])
os.makedirs(root, exist_ok=True)
today = datetime.date.today()
d = datetime.date(today.year - years, today.month, min(today.day, 28))
cells = [""] * (5 * 37)
while d <= today:
    cells[1 * 37 + 3] = "Meeting on %s" % d.isoformat()
    body = ["DL", "", "dailydiary", "1.33", "", "", "5", "37"] + cells + ["\0"]
    with open(os.path.join(root, "dailydiary %04d-%02d-%02d.txt" % (d.year, d.month, d.day)), "wb") as f:
        f.write(("\r\n".join(body) + "\r\n").encode("cp1252"))
    d += datetime.timedelta(days=1)
