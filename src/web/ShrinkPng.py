# SPDX-License-Identifier: MIT
"""Writes a PNG recompressed by zopflipng, and refuses it unless every pixel is the one drawn.
Usage: ShrinkPng.py ZOPFLIPNG DRAWN.png OUT.png"""
import os
import subprocess
import sys

from PIL import Image


def pixels(path):
    with Image.open(path) as image:
        return image.size, image.convert("RGBA").tobytes()


def main():
    zopflipng, drawn, output = sys.argv[1:4]
    partial = output + ".part"
    if os.path.exists(partial):
        os.remove(partial)  # zopflipng keeps an existing output that is smaller
    subprocess.run([zopflipng, "-y", "-m", drawn, partial], check=True, stdout=subprocess.DEVNULL)
    if pixels(partial) != pixels(drawn):
        os.remove(partial)
        sys.exit(f"ShrinkPng.py: {output} would not have the pixels of {drawn}")
    os.replace(partial, output)


main()
