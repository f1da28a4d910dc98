#!/usr/bin/env python3
"""Whole-process figures of lorvo-player beside the players people use.

Generates its own media, starts a private Xvfb, and runs lorvo-player and
each peer that is installed (cvlc, mpv, gst-play-1.0, a bare gst-launch-1.0
playbin) alternately on the same files, several rounds, then prints one
table of medians and ranges with lorvo-player's ratio to each peer:

  - CPU seconds per media second playing a detailed 1080p30 H.264 clip to
    its end, with the picture shown 1:1, and the peak resident memory then;
  - start to the first frame on the screen (the screen is read, so every
    player is timed the same way);
  - a 2 s 720p clip from start to exit, less its 2 s;
  - CPU seconds for a 10 s MP3;
  - resident memory idle, with the window shown and no file.

Installs nothing: it says which peers are missing and which Debian packages
bring them. VLC refuses to run as root, so when run as root every player
runs as the user "nobody" (the same for all, so the figures compare).

Usage: bench/peers.py [--runs N] [--player PATH] [--before PATH] [--only NAME,...]
The player defaults to build/release/lorvo-player (./run.sh builds it);
--before adds an earlier build of it as a column of its own, so that a
change is measured in the same run as the peers.
"""
import argparse
import ctypes
import ctypes.util
import os
import pwd
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SCREEN = (2560, 1440)
CLIP_SECONDS = {"1080p": 10.0, "720p": 2.0, "mp3": 10.0}


# --- media --------------------------------------------------------------------

def make_media(folder):
    """The clips, made with GStreamer. The 1080p clip has real detail: moving
    colour bars, a running clock and a box of noise at 6 Mb/s, so decoding
    costs what a film costs, not what a flat picture does."""
    clips = {
        "1080p": ("1080p.mp4",
                  "compositor name=mix sink_1::xpos=1400 sink_1::ypos=760 ! "
                  "video/x-raw,format=I420,width=1920,height=1080,framerate=30/1 ! "
                  "timeoverlay font-desc=\"Sans 72\" valignment=bottom halignment=left ! "
                  "x264enc bitrate=6000 speed-preset=veryfast key-int-max=60 ! h264parse ! queue ! mux. "
                  "videotestsrc num-buffers=300 pattern=smpte horizontal-speed=4 ! "
                  "video/x-raw,width=1920,height=1080,framerate=30/1 ! mix.sink_0 "
                  "videotestsrc num-buffers=300 pattern=snow ! "
                  "video/x-raw,width=480,height=270,framerate=30/1 ! mix.sink_1 "
                  "audiotestsrc num-buffers=470 samplesperbuffer=1024 ! audio/x-raw,rate=48000,channels=2 ! "
                  "audioconvert ! avenc_aac ! aacparse ! queue ! mux. "
                  "mp4mux name=mux ! filesink location={out}"),
        "720p": ("720p.mp4",
                 "videotestsrc num-buffers=60 pattern=smpte horizontal-speed=4 ! "
                 "video/x-raw,format=I420,width=1280,height=720,framerate=30/1 ! "
                 "x264enc bitrate=3000 speed-preset=veryfast ! h264parse ! queue ! mux. "
                 "audiotestsrc num-buffers=94 samplesperbuffer=1024 ! audio/x-raw,rate=48000,channels=2 ! "
                 "audioconvert ! avenc_aac ! aacparse ! queue ! mux. "
                 "mp4mux name=mux ! filesink location={out}"),
        "mp3": ("song.mp3",
                "audiotestsrc num-buffers=431 samplesperbuffer=1024 wave=ticks ! audio/x-raw,rate=44100,channels=2 ! "
                "audioconvert ! lamemp3enc bitrate=192 ! id3v2mux ! filesink location={out}"),
    }
    paths = {}
    for key, (name, pipeline) in clips.items():
        path = os.path.join(folder, name)
        subprocess.run(["gst-launch-1.0", "-q"] + split_pipeline(pipeline.format(out=path)), check=True)
        paths[key] = path
    return paths


def split_pipeline(text):
    import shlex
    return shlex.split(text)


# --- the screen -----------------------------------------------------------------

class Screen:
    """Reads rows of the X root window: the first frame is on the screen when
    enough pixels of the colour bars' yellow show (no player's own furniture
    is yellow)."""
    ZPixmap = 2

    def __init__(self, display):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XDestroyImage = None  # a macro; the image's own destroy function is called
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError("cannot open display " + display)
        self.root = self.x.XDefaultRootWindow(self.display)
        # Blue low, green and red high: the yellow bar.
        self.low = bytes(1 if v < 80 else 0 for v in range(256))
        self.high = bytes(1 if v > 140 else 0 for v in range(256))

    def yellow_pixels(self):
        count = 0
        width = SCREEN[0]
        for y in range(32, SCREEN[1], 48):
            image = self.x.XGetImage(self.display, self.root, 0, y, width, 1, 0xFFFFFFFF, self.ZPixmap)
            if not image:
                continue
            row = ctypes.string_at(image.contents.data, width * 4)
            destroy = image.contents.f.destroy_image
            destroy(image)
            b = int.from_bytes(row[0::4].translate(self.low), "little")
            g = int.from_bytes(row[1::4].translate(self.high), "little")
            r = int.from_bytes(row[2::4].translate(self.high), "little")
            count += bin(b & g & r).count("1")
        return count


class XImageFuncs(ctypes.Structure):
    _fields_ = [("create_image", ctypes.c_void_p),
                ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)),
                ("get_pixel", ctypes.c_void_p), ("put_pixel", ctypes.c_void_p),
                ("sub_image", ctypes.c_void_p), ("add_pixel", ctypes.c_void_p)]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p), ("f", XImageFuncs)]


# --- the players ------------------------------------------------------------------

class Player:
    """How one player plays a file to its end, and how it idles."""

    def __init__(self, name, play, idle=None, package=None, tool=None):
        self.name, self.play, self.idle, self.package, self.tool = name, play, idle, package, tool

    def present(self):
        return shutil.which(self.tool) is not None


def peers():
    return [
        Player("cvlc", lambda f: ["cvlc", "--play-and-exit", "--no-video-title-show", "--vout=xcb_x11", f],
               package="vlc-bin vlc-plugin-base vlc-plugin-video-output", tool="cvlc"),
        Player("mpv", lambda f: ["mpv", "--vo=x11", "--really-quiet", "--no-config", f],
               idle=["mpv", "--vo=x11", "--really-quiet", "--no-config", "--idle", "--force-window"],
               package="mpv", tool="mpv"),
        Player("gst-play", lambda f: ["gst-play-1.0", "-q", "--no-interactive", "--videosink=ximagesink", f],
               package="gstreamer1.0-plugins-base-apps", tool="gst-play-1.0"),
        Player("playbin", lambda f: ["gst-launch-1.0", "-q", "playbin", "uri=file://" + f, "video-sink=ximagesink"],
               package="gstreamer1.0-tools", tool="gst-launch-1.0"),
    ]


class Lorvo(Player):
    """The player from a program folder of its own (settings never land in the
    build folder), ending itself after the track (PlayMode 2), its window
    sized so that the video area is exactly the 1080p picture."""

    def __init__(self, executable, folder, name="lorvo"):
        self.folder = os.path.join(folder, name)
        os.makedirs(os.path.join(self.folder, "Preferences"), exist_ok=True)
        self.exe = os.path.join(self.folder, "lorvo-player")
        shutil.copy(executable, self.exe)
        self.window = (1920, 1200)
        super().__init__(name, lambda f: [self.exe, f], idle=[self.exe], tool=self.exe)

    def write_settings(self):
        text = ("[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[General]\r\nPlayMode=2\r\n\r\n"
                "[Control]\r\nStartPosition=1\r\nLeft=0\r\nTop=0\r\nWidth=%d\r\nHeight=%d\r\n" % self.window)
        settings = os.path.join(self.folder, "LorvoPlayer.ini")
        with open(settings, "w", newline="") as f:
            f.write(text)
        os.chmod(settings, 0o666)  # the player may run as another user
        # A stored play list would be restored at the next start.
        for name in os.listdir(self.folder):
            if name not in ("lorvo-player", "Preferences", "LorvoPlayer.ini"):
                path = os.path.join(self.folder, name)
                shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)

    def fit_window(self, bench, clip):
        """Starts until the area the picture gets, once the layout has
        settled, is the picture's own size (two, usually)."""
        for _ in range(3):
            self.write_settings()
            _, log = bench.run(self, self.play(clip), logged=True)
            areas = re.findall(rb"display area: (\d+)x(\d+)", log)
            sizes = re.findall(rb"frames sized: (\d+)x(\d+)", log)
            if not areas or not sizes:
                raise RuntimeError("lorvo-player painted no frame:\n" + log.decode(errors="replace")[-2000:])
            # The last ones: the layout settles after the first paint.
            area = tuple(int(v) for v in areas[-1])
            shown = tuple(int(v) for v in sizes[-1])
            if area == (1920, 1080) and shown == (1920, 1080):
                return
            self.window = (self.window[0] + 1920 - area[0], self.window[1] + 1080 - area[1])
        raise RuntimeError("could not fit lorvo-player's window to the picture: area %dx%d" % area)


# --- running ----------------------------------------------------------------------

class Bench:
    def __init__(self, folder):
        self.folder = folder
        self.home = os.path.join(folder, "home")
        os.makedirs(os.path.join(self.home, ".config"), exist_ok=True)
        self.runtime = os.path.join(folder, "runtime")
        os.makedirs(self.runtime, exist_ok=True)
        self.user = None
        if os.geteuid() == 0:
            self.user = pwd.getpwnam("nobody")
            for root, dirs, files in os.walk(folder):
                for name in dirs + files + [""]:
                    os.chown(os.path.join(root, name), self.user.pw_uid, self.user.pw_gid)
            os.chmod(folder, 0o755)
        os.chmod(self.runtime, 0o700)
        self.display = self.start_x()
        self.screen = Screen(self.display)

    def start_x(self):
        for number in range(140, 200):
            if os.path.exists("/tmp/.X%d-lock" % number):
                continue
            self.x = subprocess.Popen(["Xvfb", ":%d" % number, "-screen", "0", "%dx%dx24" % SCREEN, "-nolisten", "tcp"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                if os.path.exists("/tmp/.X11-unix/X%d" % number):
                    return ":%d" % number
                time.sleep(0.05)
            self.x.kill()
        raise RuntimeError("no Xvfb")

    def stop(self):
        self.x.terminate()
        self.x.wait()

    def environment(self, logged):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": self.display, "HOME": self.home,
               "XDG_CONFIG_HOME": os.path.join(self.home, ".config"), "XDG_RUNTIME_DIR": self.runtime,
               "QT_QPA_PLATFORM": "xcb", "LANG": "C.UTF-8"}
        if logged:
            env["QT_LOGGING_RULES"] = "lorvo.display.debug=true"
        return env

    def spawn(self, command, logged=False):
        def drop():
            if self.user:
                os.setgroups([])
                os.setgid(self.user.pw_gid)
                os.setuid(self.user.pw_uid)
        output = subprocess.PIPE if logged else subprocess.DEVNULL
        return subprocess.Popen(command, env=self.environment(logged), stdout=output, stderr=subprocess.STDOUT,
                                stdin=subprocess.DEVNULL, preexec_fn=drop, cwd=self.folder)

    @staticmethod
    def reap(process, timeout=60):
        """CPU seconds and peak resident MiB of a process that ends by itself."""
        deadline = time.monotonic() + timeout
        while True:
            pid, status, usage = os.wait4(process.pid, os.WNOHANG)
            if pid:
                process.returncode = os.waitstatus_to_exitcode(status)
                return usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024
            if time.monotonic() > deadline:
                process.kill()
                raise RuntimeError("%s did not end within %d s" % (process.args[0], timeout))
            time.sleep(0.01)

    def run(self, player, command, logged=False):
        """Plays to the end: (cpu s, peak MiB, wall s), and the log when asked."""
        start = time.monotonic()
        process = self.spawn(command, logged)
        log = b""
        if logged:
            log = process.stdout.read()
        cpu, peak = self.reap(process)
        wall = time.monotonic() - start
        if logged:
            return (cpu, peak, wall), log
        return cpu, peak, wall

    def first_frame(self, player, clip):
        """Milliseconds from the start until the bars are on the screen."""
        start = time.monotonic()
        process = self.spawn(player.play(clip))
        found = None
        while time.monotonic() - start < 20:
            if self.screen.yellow_pixels() > 400:
                found = (time.monotonic() - start) * 1000
                break
            time.sleep(0.002)
        self.end(process)
        return found

    def idle_memory(self, player):
        """Resident MiB three seconds after the start, with no file."""
        process = self.spawn(player.idle)
        time.sleep(3)
        with open("/proc/%d/status" % process.pid) as f:
            rss = next(int(line.split()[1]) for line in f if line.startswith("VmRSS:"))
        self.end(process)
        return rss / 1024

    @staticmethod
    def end(process):
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        time.sleep(0.3)  # the X server forgets the window


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--player", default=os.path.join(HERE, "..", "build", "release", "lorvo-player"))
    parser.add_argument("--before", help="an earlier build of lorvo-player, measured beside it")
    parser.add_argument("--only", default="", help="peers to run, by name (cvlc,mpv,gst-play,playbin)")
    args = parser.parse_args()
    if not os.access(args.player, os.X_OK):
        sys.exit("no player at %s: build it first (./run.sh or cmake --build --preset release)" % args.player)
    for tool in ("Xvfb", "gst-launch-1.0"):
        if not shutil.which(tool):
            sys.exit("%s is needed (scripts/setup installs it)" % tool)

    folder = tempfile.mkdtemp(prefix="lorvo-peers-")
    os.chmod(folder, 0o755)
    try:
        print("making the media…", flush=True)
        clips = make_media(folder)
        lorvo = Lorvo(args.player, folder)
        players = [lorvo]
        if args.before:
            players.append(Lorvo(args.before, folder, "before"))
        for peer in peers():
            if args.only and peer.name not in args.only.split(","):
                continue
            if peer.present():
                players.append(peer)
            else:
                print("%s is missing: apt-get install %s" % (peer.name, peer.package))
        bench = Bench(folder)
        try:
            lorvo.fit_window(bench, clips["1080p"])
            print("lorvo-player's window %dx%d shows the 1080p picture 1:1" % lorvo.window, flush=True)
            for player in players[1:]:
                if isinstance(player, Lorvo):
                    player.window = lorvo.window
            results = {p.name: {} for p in players}
            for round_number in range(args.runs):
                print("round %d of %d" % (round_number + 1, args.runs), flush=True)
                for player in players:
                    measure_round(bench, player, clips, results[player.name], isinstance(player, Lorvo))
        finally:
            bench.stop()
        print_table(players, results)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def measure_round(bench, player, clips, into, is_lorvo):
    def add(key, value):
        if value is not None:
            into.setdefault(key, []).append(value)
    if is_lorvo:
        player.write_settings()
        (cpu, peak, _), log = bench.run(player, player.play(clips["1080p"]), logged=True)
        match = re.search(rb"frames shown: (\d+) of (\d+)", log)
        add("frames", int(match.group(1)) if match else None)
    else:
        cpu, peak, _ = bench.run(player, player.play(clips["1080p"]))
    add("cpu1080", cpu / CLIP_SECONDS["1080p"])
    add("peak1080", peak)
    if is_lorvo:
        player.write_settings()
    add("first", bench.first_frame(player, clips["1080p"]))
    if is_lorvo:
        player.write_settings()
    _, _, wall = bench.run(player, player.play(clips["720p"]))
    add("overhead", wall - CLIP_SECONDS["720p"])
    if is_lorvo:
        player.write_settings()
    cpu, _, _ = bench.run(player, player.play(clips["mp3"]))
    add("cpump3", cpu)
    if player.idle:
        if is_lorvo:
            player.write_settings()
        add("idle", bench.idle_memory(player))


ROWS = [
    ("cpu1080", "1080p H.264, CPU s per media s", "%.3f"),
    ("peak1080", "1080p H.264, peak MiB", "%.0f"),
    ("first", "start to first frame on screen, ms", "%.0f"),
    ("overhead", "2 s 720p clip, start-to-exit overhead s", "%.2f"),
    ("cpump3", "10 s MP3, CPU s", "%.2f"),
    ("idle", "idle with window, no file, MiB", "%.0f"),
    ("frames", "1080p frames shown of 300", "%.0f"),
]


def print_table(players, results):
    names = [p.name for p in players]
    print()
    print("Medians (min–max) over the rounds; ratio = lorvo / peer.")
    print("| | " + " | ".join(names) + " |")
    print("|---" * (len(names) + 1) + "|")
    for key, caption, form in ROWS:
        cells = []
        own = results["lorvo"].get(key)
        for name in names:
            values = results[name].get(key)
            if not values:
                cells.append("—")
                continue
            median = statistics.median(values)
            cell = (form + " (" + form + "–" + form + ")") % (median, min(values), max(values))
            if name != "lorvo" and own:
                cell += " ×%.2f" % (statistics.median(own) / median)
            cells.append(cell)
        print("| %s | %s |" % (caption, " | ".join(cells)))


if __name__ == "__main__":
    main()
