# SPDX-License-Identifier: GPL-3.0-or-later
# The metainfo's screenshot is the picture in the repository: a default screenshot with a
# caption in both languages, whose address ends in the picture's name and whose stated size is
# the picture's own (software centres lay it out by that size before they fetch it).
#
#   bildschirmfoto_metainfo.py METAINFO PICTURE
import struct
import sys
import xml.etree.ElementTree as ET

metainfo, bild = sys.argv[1], sys.argv[2]
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
fehler = []
with open(bild, "rb") as f:
    kopf = f.read(24)
if kopf[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit("%s is not a PNG file" % bild)
breite, hoehe = struct.unpack(">II", kopf[16:24])
bilder = ET.parse(metainfo).getroot().findall("./screenshots/screenshot")
if len(bilder) != 1 or bilder[0].get("type") != "default":
    sys.exit("one default screenshot expected, found %d" % len(bilder))
s = bilder[0]
sprachen = sorted(c.get(XML_LANG, "") for c in s.findall("caption"))
if sprachen != ["", "de"]:
    fehler.append("captions in %s, not in English and German" % sprachen)
image = s.find("image")
if image is None or not image.text.startswith("https://"):
    fehler.append("no https address for the picture")
elif image.text.rsplit("/", 1)[-1] != bild.rsplit("/", 1)[-1]:
    fehler.append("the address %s does not name %s" % (image.text, bild))
if image is not None and (image.get("width"), image.get("height")) != (str(breite), str(hoehe)):
    fehler.append("stated size %sx%s, the picture is %dx%d"
                  % (image.get("width"), image.get("height"), breite, hoehe))
for f in fehler:
    print("FAIL:", f)
sys.exit(1 if fehler else 0)
