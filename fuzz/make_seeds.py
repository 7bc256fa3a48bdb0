#!/usr/bin/env python3
"""Writes the seed corpora in fuzz/corpus: a few small valid inputs per
target, made here (WAV, MP3 and Ogg with ffmpeg), so that the fuzzers start
from the shapes the readers accept. Run again only to change the seeds."""
import io
import json
import os
import struct
import subprocess
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")


def put(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


def ffmpeg(args, ext):
    with tempfile.TemporaryDirectory() as d:
        out = os.path.join(d, "out" + ext)
        subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y"] + args + [out],
                       check=True)
        with open(out, "rb") as f:
            return f.read()


def tone(seconds, rate, channels=1):
    return ["-f", "lavfi", "-i", "sine=frequency=440:sample_rate=%d:duration=%g" % (rate, seconds),
            "-ac", str(channels)]


def settings():
    keys = [("toggle", 32), ("slower", 65), ("faster", 83), ("fullscreen", 13),
            ("forward", 39), ("back", 37)]
    doc = {
        "visualizer": {"enabled": True, "mode": 3, "fps": 60, "intensity": 1.2,
                       "reduced_motion": False, "cat_character": 1},
        "version": 1,
        "shortcuts": [{"action": a, "key": k, "modifiers": 0} for a, k in keys],
        "music_volume": 80, "auto_add_played_music": False, "video_volume": 80,
        "default_rate": 1.25, "waveform": True, "hardware_decode": True,
        "pause_other_window": True, "include_subfolders": False, "theme": 1, "accent": 2,
        "wave_cache_auto_cleanup": True, "wave_cache_limit_mb": 250,
    }
    put("settings_fuzz", "full.json", json.dumps(doc, indent=2))
    put("settings_fuzz", "partial.json", '{"music_volume": 30, "theme": 1}')
    put("settings_fuzz", "bad-keys.json", '{"shortcuts": [{"action": "toggle", "key": 32}]}')


def wave_cache():
    peaks = [round(abs(((i * 37) % 200) - 100) / 100, 3) for i in range(2048)]
    put("wave_cache_fuzz", "entry.json",
        json.dumps({"version": 1, "peaks": peaks, "duration_ms": 183000}))
    put("wave_cache_fuzz", "flat.json",
        json.dumps({"version": 1, "peaks": [0] * 2048, "duration_ms": 1}))


def forward_payload():
    put("forward_payload_fuzz", "two.json", '["/home/u/a.mp3","/home/u/曲/b.flac"]')
    put("forward_payload_fuzz", "escaped.json", '["/tmp/\\u0000ff\\u000041.wav"]')
    put("forward_payload_fuzz", "null.json", "null")


def wav():
    put("wav_fuzz", "pcm16.wav", ffmpeg(tone(0.05, 8000) + ["-c:a", "pcm_s16le"], ".wav"))
    put("wav_fuzz", "float.wav", ffmpeg(tone(0.05, 8000, 2) + ["-c:a", "pcm_f32le"], ".wav"))
    put("wav_fuzz", "u8.wav", ffmpeg(tone(0.05, 8000) + ["-c:a", "pcm_u8"], ".wav"))
    put("wav_fuzz", "s24.wav", ffmpeg(tone(0.03, 8000) + ["-c:a", "pcm_s24le"], ".wav"))
    put("wav_fuzz", "adpcm.wav", ffmpeg(tone(0.1, 8000) + ["-c:a", "adpcm_ima_wav"], ".wav"))


def mp3():
    put("mp3_fuzz", "cbr.mp3", ffmpeg(tone(0.2, 8000) + ["-c:a", "libmp3lame", "-b:a", "8k"],
                                      ".mp3"))
    put("mp3_fuzz", "tagged.mp3",
        ffmpeg(tone(0.2, 22050) + ["-c:a", "libmp3lame", "-q:a", "9", "-id3v2_version", "3",
                                   "-metadata", "title=t"], ".mp3"))


def ogg():
    put("ogg_page_fuzz", "vorbis.ogg",
        ffmpeg(tone(0.2, 8000) + ["-c:a", "libvorbis", "-q:a", "0"], ".ogg"))
    put("ogg_page_fuzz", "opus.opus",
        ffmpeg(tone(0.1, 48000) + ["-c:a", "libopus", "-b:a", "6k"], ".opus"))
    put("ogg_page_fuzz", "flac.flac", ffmpeg(tone(0.02, 8000) + ["-c:a", "flac"], ".flac"))


def archives():
    def make(entries):
        buf = io.BytesIO()
        with zipfile.ZipFile(buf, "w") as z:
            for name, data, method in entries:
                z.writestr(zipfile.ZipInfo(name), data, compress_type=method)
        return buf.getvalue()

    put("extract_fuzz", "engine.zip", make([
        ("vlc-3.0.23/", b"", zipfile.ZIP_STORED),
        ("vlc-3.0.23/libvlc.so.5", b"\x7fELF" + b"v" * 60, zipfile.ZIP_DEFLATED),
        ("vlc-3.0.23/plugins/a.so", b"p" * 200, zipfile.ZIP_DEFLATED),
        ("vlc-3.0.23/README.txt", b"VLC media player\n", zipfile.ZIP_STORED)]))
    put("extract_fuzz", "escape.zip", make([("a/../../x", b"x", zipfile.ZIP_STORED)]))


if __name__ == "__main__":
    settings()
    wave_cache()
    forward_payload()
    wav()
    mp3()
    ogg()
    archives()
