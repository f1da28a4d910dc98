#!/usr/bin/python3
"""A panel's StatusNotifierWatcher on the session bus, with a host, for the
tray tests. It prints "ready" once it owns its name, "registered NAME" for
each item offered to it and "gone NAME" when an item's name leaves the bus.
Lines on standard input call the last registered item:
  activate N         N calls of Activate(0, 0), sent without waiting between
  scroll DELTA ORIENTATION
  menu               ContextMenu(0, 0)
  tooltip            prints "tooltip TITLE|TEXT" from the ToolTip property
Each command is answered with "done"."""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

WATCHER = 'org.kde.StatusNotifierWatcher'
ITEM = 'org.kde.StatusNotifierItem'


def say(text):
    print(text, flush=True)


class Watcher(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, '/StatusNotifierWatcher')
        self.bus = bus
        self.items = []
        bus.add_signal_receiver(self.owner_changed, 'NameOwnerChanged', 'org.freedesktop.DBus')

    @dbus.service.method(WATCHER, in_signature='s', sender_keyword='sender')
    def RegisterStatusNotifierItem(self, service, sender=None):
        self.items.append(service)
        say('registered ' + service)

    @dbus.service.method(WATCHER, in_signature='s')
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature='ss', out_signature='v')
    def Get(self, interface, name):
        return self.GetAll(interface)[name]

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature='s', out_signature='a{sv}')
    def GetAll(self, interface):
        return {'IsStatusNotifierHostRegistered': dbus.Boolean(True),
                'RegisteredStatusNotifierItems': dbus.Array(self.items, signature='s'),
                'ProtocolVersion': dbus.Int32(0)}

    def owner_changed(self, name, old, new):
        if name in self.items and not new:
            self.items.remove(name)
            say('gone ' + name)

    def item(self):
        return dbus.Interface(self.bus.get_object(self.items[-1], '/StatusNotifierItem'), ITEM)

    def command(self, source, condition):
        line = sys.stdin.readline()
        if not line:
            loop.quit()
            return False
        words = line.split()
        if words[0] == 'activate':
            for _ in range(int(words[1])):
                self.item().Activate(0, 0, ignore_reply=True)
        elif words[0] == 'scroll':
            self.item().Scroll(int(words[1]), words[2])
        elif words[0] == 'menu':
            self.item().ContextMenu(0, 0)
        elif words[0] == 'tooltip':
            props = dbus.Interface(self.bus.get_object(self.items[-1], '/StatusNotifierItem'),
                                   dbus.PROPERTIES_IFACE)
            tip = props.Get(ITEM, 'ToolTip')
            say('tooltip %s|%s' % (tip[2], tip[3].replace('\n', '\\n')))
        say('done')
        return True


DBusGMainLoop(set_as_default=True)
session = dbus.SessionBus()
watcher = Watcher(session)
name = dbus.service.BusName(WATCHER, session)
loop = GLib.MainLoop()
GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, watcher.command)
say('ready')
loop.run()
