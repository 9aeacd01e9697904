"""Reads an iCalendar file with python-icalendar and prints one JSON object a
line per event, journal entry and to-do: what a calendar program would see."""
import json
import sys

import icalendar


def value(component, name):
    if name not in component:
        return None
    if name in ('DTSTART', 'DTEND', 'DUE'):
        return component.decoded(name).isoformat()
    return str(component.get(name))


with open(sys.argv[1], 'rb') as f:
    calendar = icalendar.Calendar.from_ical(f.read())
for component in calendar.walk():
    if component.name in ('VEVENT', 'VJOURNAL', 'VTODO'):
        print(json.dumps({'type': component.name,
                          **{name.lower(): value(component, name)
                             for name in ('UID', 'SUMMARY', 'DESCRIPTION', 'DTSTART', 'DTEND', 'DUE', 'STATUS')}},
                         ensure_ascii=True))
