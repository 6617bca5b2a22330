#!/usr/bin/env python3
"""The characters the browser build's interface font must hold, and the check that it does.

The page carries the font, so it carries only what the program can show: every character of
every text in the program's sources (captions, messages, results), printable ASCII (what a
player types and every number), the 2,350 Hangul syllables of KS X 1001 and the Hangul
compatibility jamo (what a Korean keyboard types, a syllable in the making included).

  font_text.py text OUTPUT SOURCE...   writes those characters, UTF-8, for the subsetter
  font_text.py check FONT SOURCE...    fails, naming them, if the font lacks any of them
"""

import re
import sys
from pathlib import Path

# A C++ string literal, u8 or plain, or a character literal; raw strings are not used.
LITERAL = re.compile(r'(?:u8)?"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.)+)\'')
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


def main(argv):
    if len(argv) < 3 or argv[1] not in ('text', 'check'):
        sys.exit(__doc__)
    characters = needed(argv[3:])
    if argv[1] == 'text':
        Path(argv[2]).write_text(''.join(sorted(characters)), encoding='utf-8')
        return
    from fontTools.ttLib import TTFont
    font = TTFont(argv[2])
    cmap = font.getBestCmap()
    missing = sorted(c for c in characters if ord(c) not in cmap)
    hangul = sum(1 for c in cmap if 0xAC00 <= c <= 0xD7A3)
    if missing:
        listed = ' '.join(f'U+{ord(c):04X} {c}' for c in missing[:40])
        sys.exit(f'{argv[2]} lacks {len(missing)} of the {len(characters)} characters the program shows: {listed}')
    print(f'{argv[2]}: all {len(characters)} characters the program shows ({hangul} Hangul syllables)')


if __name__ == '__main__':
    main(sys.argv)
