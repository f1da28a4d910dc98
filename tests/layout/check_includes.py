#!/usr/bin/env python3
"""Checks the include rules of the source tree: logic rooms use no widgets,
core/ uses nothing of the program, and the play list's wings keep their order.
Usage: check_includes.py SOURCE_DIR. Prints each broken rule and exits 1."""
import pathlib
import re
import sys

src = pathlib.Path(sys.argv[1]) / 'src'
include = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
widget_headers = re.compile(r'^(QtWidgets/|Q(Widget|Dialog|MainWindow|MessageBox|Menu|MenuBar|Action|'
                            r'ToolBar|StatusBar|Label|PushButton|ListWidget|TreeWidget|LineEdit|Splitter|'
                            r'FileDialog|Application|AbstractButton|ComboBox|SpinBox|CheckBox|'
                            r'ScrollArea|Frame|Layout|BoxLayout|VBoxLayout|HBoxLayout|GridLayout)\b)')
# QAction lives in QtGui in Qt 6 and is what the catalogue is made of.
widget_headers_allowed = {'QAction'}
widget_rooms = ('app/ui/', 'controls/', 'dialogs/')

# Folders (relative to src/) whose files may not include the listed folders.
forbidden = {
    'playlist/formats/': ('playlist/history/', 'playlist/sorting/', 'playlist/ui/'),
    'playlist/sorting/': ('playlist/history/', 'playlist/formats/', 'playlist/ui/'),
    'playlist/history/': ('playlist/ui/',),
    'settings/': ('playlist/', 'playback/', 'engine/', 'input/', 'app/', 'tools/', 'controls/'),
    'engine/': ('playlist/', 'playback/', 'settings/', 'input/', 'app/', 'tools/'),
    'playlist/': ('playback/', 'engine/', 'app/', 'tools/', 'controls/'),
    'playback/': ('app/', 'tools/', 'controls/'),
    'input/': ('playlist/', 'playback/', 'engine/', 'app/', 'tools/', 'controls/'),
    'platform/': ('playlist/', 'playback/', 'engine/', 'app/', 'tools/', 'input/', 'settings/'),
    'info/': ('playlist/', 'playback/', 'engine/', 'settings/', 'input/', 'app/', 'tools/', 'controls/', 'images/'),
    'system/': ('playlist/', 'playback/', 'engine/', 'app/', 'tools/', 'controls/', 'settings/', 'platform/'),
}

# Single headers a room may include from a folder it may not otherwise use:
# the registrar keeps its backups in the settings' INI format.
allowed = {
    'system/': ('settings/ini_file.h',),
}

faults = []
for path in sorted(src.rglob('*')):
    if path.suffix not in ('.h', '.cpp'):
        continue
    rel = path.relative_to(src).as_posix()
    is_widget_room = rel.startswith(widget_rooms) or '/ui/' in rel
    for name in include.findall(path.read_text(encoding='utf-8', errors='replace')):
        if rel.startswith('core/') and not name.startswith('core/') and (src / name).exists():
            faults.append(f'{rel}: core/ includes the program\'s {name}')
        if not is_widget_room and rel != 'main.cpp' and widget_headers.match(name) \
                and name not in widget_headers_allowed:
            faults.append(f'{rel}: a logic room includes the widget header {name}')
        for room, banned in forbidden.items():
            if rel.startswith(room) and '/ui/' not in rel[len(room) - 1:] and name.startswith(banned) \
                    and not name.startswith(room) and name not in allowed.get(room, ()):
                faults.append(f'{rel}: {room} may not include {name}')

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
