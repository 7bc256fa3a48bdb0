#!/usr/bin/env bash
# Wraps one square PNG picture (at most 256 pixels a side) in an icon file:
# the icon header and one directory entry that points at the PNG data,
# which Windows reads as it is. Usage: png_to_ico.sh in.png out.ico
set -euo pipefail
in=$1 out=$2
side=$(( $(od -An -tu1 -j16 -N4 "$in" | awk '{print ($1*16777216)+($2*65536)+($3*256)+$4}') ))
size=$(stat -c %s "$in")
(( side > 0 && side <= 256 )) || { echo "png_to_ico: $in is $side pixels a side" >&2; exit 1; }
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $((($1 >> 16) & 65535)); }
{
  le16 0; le16 1; le16 1                            # reserved, type icon, one picture
  printf "\\x$(printf %02x $((side & 255)))"        # width (0 means 256)
  printf "\\x$(printf %02x $((side & 255)))"        # height
  printf '\x00\x00'; le16 1; le16 32                # colours, reserved, planes, bits
  le32 "$size"; le32 22                             # bytes, offset of the data
  cat "$in"
} >"$out"
