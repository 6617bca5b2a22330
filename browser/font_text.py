#!/usr/bin/env python3
"""The browser build's interface font, cut down to what the program shows, and its check.

The page carries the font, so it carries only what the program can show: every character of
every text in the program's sources (captions, messages, results), printable ASCII (what a
player types and every number), the 2,350 Hangul syllables of KS X 1001 and the Hangul
compatibility jamo (what a Korean keyboard types, a syllable in the making included).

NanumBarunGothic's licence (the SIL Open Font License) reserves its name: a font cut down from
it is a modified version and may not carry it. The page's font is named FAMILY instead; the
program takes it wherever it asks for NanumBarunGothic (browser/page_font.cpp).

  font_text.py make FONT OUTPUT SOURCE...  FONT cut down to those characters and renamed
  font_text.py check FONT SOURCE...        fails, naming them, if the font lacks any of them
"""

import re
import sys
from pathlib import Path

# A C++ string literal, u8 or plain, or a character literal; raw strings are not used.
LITERAL = re.compile(r'(?:u8)?"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.)+)\'')
FAMILY = 'Vantor Interface'
SIMPLE_ESCAPES = {'n': '\n', 'r': '\r', 't': '\t', '0': '\0', '\\': '\\', '"': '"', "'": "'"}


def without_comments(code):
    """The code with its comments blanked, literals untouched."""
    out = []
    i = 0
    while i < len(code):
        if code.startswith('//', i):
            end = code.find('\n', i)
            i = len(code) if end < 0 else end
        elif code.startswith('/*', i):
            end = code.find('*/', i + 2)
            i = len(code) if end < 0 else end + 2
            out.append(' ')
        elif code[i] in '"\'':
            match = LITERAL.match(code, i)
            if match is None:  # a lone quote, as in a digit separator 1'000
                out.append(code[i])
                i += 1
            else:
                out.append(match.group(0))
                i = match.end()
        else:
            out.append(code[i])
            i += 1
    return ''.join(out)


def decoded(body):
    """A literal's text: its escapes resolved, \\x and octal ones as UTF-8 bytes."""
    data = bytearray()
    i = 0
    while i < len(body):
        c = body[i]
        if c != '\\':
            data += c.encode('utf-8')
            i += 1
            continue
        e = body[i + 1]
        if e == 'x':
            digits = re.match(r'[0-9a-fA-F]+', body[i + 2:]).group(0)
            data.append(int(digits, 16) & 0xFF)
            i += 2 + len(digits)
        elif e in '01234567':
            digits = re.match(r'[0-7]{1,3}', body[i + 1:]).group(0)
            data.append(int(digits, 8) & 0xFF)
            i += 1 + len(digits)
        elif e in 'uU':
            length = 4 if e == 'u' else 8
            data += chr(int(body[i + 2:i + 2 + length], 16)).encode('utf-8')
            i += 2 + length
        else:
            data += SIMPLE_ESCAPES.get(e, e).encode('utf-8')
            i += 2
    return data.decode('utf-8', errors='replace')


def program_texts(sources):
    """Every character of every literal in the sources."""
    characters = set()
    for source in sources:
        code = without_comments(Path(source).read_text(encoding='utf-8'))
        for match in LITERAL.finditer(code):
            characters.update(decoded(match.group(1) if match.group(1) is not None else match.group(2)))
    return characters


def ks_x_1001_hangul():
    """The 2,350 syllables of KS X 1001, rows 16 to 40 of EUC-KR."""
    syllables = set()
    for lead in range(0xB0, 0xC9):
        for trail in range(0xA1, 0xFF):
            try:
                syllables.add(bytes([lead, trail]).decode('euc_kr'))
            except UnicodeDecodeError:
                pass
    return syllables


def needed(sources):
    characters = program_texts(sources)
    characters.update(chr(c) for c in range(0x20, 0x7F))
    characters.update(ks_x_1001_hangul())
    characters.update(chr(c) for c in range(0x3131, 0x318F))
    # Line breaks, tabs and the like are no glyphs.
    return {c for c in characters if c.isprintable() or c in '\u00a0\u3000'}


def renamed(font):
    """The font under FAMILY: every name record that names it goes, English ones under FAMILY come."""
    name = font['name']
    # Family, unique id, full name, PostScript name, typographic family and style, the CID
    # font name: in every language.
    naming = {1, 3, 4, 6, 16, 17, 18, 20, 21, 22}
    style = name.getDebugName(2) or 'Regular'
    name.names = [record for record in name.names if record.nameID not in naming]
    postscript = FAMILY.replace(' ', '') + '-' + style.replace(' ', '')
    for name_id, text in ((1, FAMILY), (3, postscript), (4, f'{FAMILY} {style}'), (6, postscript)):
        name.setName(text, name_id, 3, 1, 0x409)
    return font


def make(source_font, output, characters):
    from fontTools import subset
    options = subset.Options()
    # Every name record but the renamed ones: the copyright and trademark notices stay.
    options.name_IDs = ['*']
    options.name_languages = ['*']
    # A table of the font tool that made it, which the subsetter cannot cut.
    options.drop_tables += ['FFTM']
    font = subset.load_font(source_font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=''.join(sorted(characters)))
    subsetter.subset(font)
    subset.save_font(renamed(font), output, options)


def main(argv):
    if len(argv) < 3 or argv[1] not in ('make', 'check') or (argv[1] == 'make' and len(argv) < 4):
        sys.exit(__doc__)
    if argv[1] == 'make':
        make(argv[2], argv[3], needed(argv[4:]))
        return
    characters = needed(argv[3:])
    from fontTools.ttLib import TTFont
    font = TTFont(argv[2])
    cmap = font.getBestCmap()
    missing = sorted(c for c in characters if ord(c) not in cmap)
    hangul = sum(1 for c in cmap if 0xAC00 <= c <= 0xD7A3)
    if missing:
        listed = ' '.join(f'U+{ord(c):04X} {c}' for c in missing[:40])
        sys.exit(f'{argv[2]} lacks {len(missing)} of the {len(characters)} characters the program shows: {listed}')
    reserved = [record.toUnicode() for record in font['name'].names
                if record.nameID in (1, 4, 6, 16) and ('Nanum' in record.toUnicode() or '나눔' in record.toUnicode())]
    if reserved:
        sys.exit(f'{argv[2]} still carries the reserved font name: {reserved}')
    print(f'{argv[2]}: {font["name"].getDebugName(1)}, all {len(characters)} characters the program shows '
          f'({hangul} Hangul syllables)')


if __name__ == '__main__':
    main(sys.argv)
