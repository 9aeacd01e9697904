#!/usr/bin/python3
"""A second reader of an encrypted plan folder, written from the file formats
as the headers of keyring.h and pagecipher.h describe them, and from nothing
else: it unlocks the keyring with the password and with the recovery key and
decrypts every page that `dayloom-cli encrypt` wrote, and each must come back
byte for byte. Should this reader and Dayloom ever disagree, the description
or the program is wrong.

    tst_secondreader.py PATH/TO/dayloom-cli
"""
import base64
import os
import re
import subprocess
import sys
import tempfile

try:
    import nacl.bindings as sodium
    import nacl.encoding
    import nacl.hash
    import nacl.pwhash
except ImportError:
    print("SKIP: needs PyNaCl (Debian package python3-nacl)")
    sys.exit(77)

PART = 64 * 1024
PASSWORD = "pässwörd ✓ with blanks "


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def blake2b256(data):
    return nacl.hash.blake2b(data, digest_size=32, encoder=nacl.encoding.RawEncoder)


def open_seal(sealed, key, associated):
    nonce, box = sealed[:24], sealed[24:]
    return sodium.crypto_aead_xchacha20poly1305_ietf_decrypt(box, associated, nonce, key)


def read_keyring(text):
    """The fields of a keyring, its check verified."""
    lines = text.split(b"\n")
    if lines[0] != b"Dayloom keyring 1":
        fail("keyring: first line %r" % lines[0])
    fields = {}
    checked = b""
    for line in lines[1:]:
        if not line:
            continue
        name, _, value = line.partition(b": ")
        fields[name.decode()] = value.decode()
        if name == b"check":
            break
        checked = checked + line + b"\n"
    # "BLAKE2b-256 of every line above": the lines with their line ends, the first one included.
    if blake2b256(lines[0] + b"\n" + checked).hex() != fields["check"]:
        fail("keyring: the check does not match the lines above it")
    return fields


def key_from_password(fields, password):
    ops, mem = int(fields["ops-limit"]), int(fields["mem-limit"])
    derived = nacl.pwhash.argon2id.kdf(32, password.encode("utf-8"), base64.b64decode(fields["salt"]),
                                       opslimit=ops, memlimit=mem)
    associated = ("Dayloom keyring 1 %s password %s %d %d" % (fields["key-id"], fields["kdf"], ops, mem)).encode()
    return open_seal(base64.b64decode(fields["password-key"]), derived, associated)


def key_from_recovery(fields, recovery):
    letters = re.sub(r"[\s-]", "", recovery).upper()
    if len(letters) != 52:
        fail("recovery key of %d letters" % len(letters))
    raw = base64.b32decode(letters + "=" * (-len(letters) % 8))[:32]
    associated = ("Dayloom keyring 1 %s recovery" % fields["key-id"]).encode()
    return open_seal(base64.b64decode(fields["recovery-key"]), blake2b256(raw), associated)


def decrypt_page(file, key, key_id):
    first, _, rest = file.partition(b"\n")
    first = first.rstrip(b"\r")
    if first != b"DLCRYPT 1 " + key_id.encode():
        fail("page: first line %r" % first)
    sealed = base64.b64decode(b"".join(rest.split()))
    state = sodium.crypto_secretstream_xchacha20poly1305_state()
    sodium.crypto_secretstream_xchacha20poly1305_init_pull(state, sealed[:24], key)
    plain, at, tag = b"", 24, None
    step = PART + sodium.crypto_secretstream_xchacha20poly1305_ABYTES
    while at < len(sealed):
        if tag == sodium.crypto_secretstream_xchacha20poly1305_TAG_FINAL:
            fail("page: bytes after the final part")
        part, tag = sodium.crypto_secretstream_xchacha20poly1305_pull(state, sealed[at:at + step], first)
        plain += part
        at += step
    if tag != sodium.crypto_secretstream_xchacha20poly1305_TAG_FINAL:
        fail("page: no final part")
    return plain


def page(lines):
    return b"DL\r\n\r\ndailydiary\r\n1.33\r\n" + b"".join(line + b"\r\n" for line in lines)


def main():
    cli = sys.argv[1]
    with tempfile.TemporaryDirectory() as home:
        folder = os.path.join(home, "My Plan Files")
        pages = {
            # A plain page, one of exactly one sealed part, one just over, one of several parts.
            "daily/dailydiary 2024-03-13.txt": page([b"Dentist", "Café ✓".encode()]),
            "daily/dailydiary 2024-03-14.txt": b"DL\n" + b"x" * (PART - 3),
            "daily/dailydiary 2024-03-15.txt": b"DL\n" + b"y" * (PART - 2),
            "Notes.txt": page([b"%06d" % i for i in range(40000)]),
            "Empty.txt": b"DL\n",
        }
        for name, data in pages.items():
            os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
            with open(os.path.join(folder, name), "wb") as out:
                out.write(data)
        env = dict(os.environ, HOME=home, LC_ALL="C.UTF-8")
        env.pop("QT_QPA_PLATFORM", None)
        run = subprocess.run([cli, "--plan-folder", folder, "encrypt", "--password-stdin", "--strength",
                              "interactive"], input=(PASSWORD + "\n").encode(), capture_output=True, env=env)
        if run.returncode != 0:
            fail("encrypt: %r" % run.stderr)
        found = re.search(rb"Recovery key: ([A-Z0-9-]+)", run.stdout)
        if not found:
            fail("no recovery key in %r" % run.stdout)

        with open(os.path.join(folder, "dayloom.keyring"), "rb") as keyring:
            fields = read_keyring(keyring.read())
        key = key_from_password(fields, PASSWORD)
        if key_from_recovery(fields, found.group(1).decode()) != key:
            fail("the recovery key opens another key than the password")
        for name, data in pages.items():
            with open(os.path.join(folder, name), "rb") as sealed:
                file = sealed.read()
            if (len(data) > 16 and data[4:] in file) or decrypt_page(file, key, fields["key-id"]) != data:
                fail("page %s does not come back byte for byte" % name)
    print("PASS: %d pages read back by the second reader" % len(pages))


if __name__ == "__main__":
    main()
