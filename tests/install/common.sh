# Shared by the install checks: a temporary folder, and a clean-up that ends
# the player and the X server they may start. Source it after `set -euo pipefail`.
tmp=$(mktemp -d)
xvfb=""
player=""
cleanup() {
  [[ -n $player ]] && kill -KILL "$player" 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  chmod -R u+w "$tmp" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# An X server of the check's own; its number is the first line of $tmp/display.
start_xvfb() {
  Xvfb -displayfd 5 -nolisten tcp -screen 0 1280x800x24 5>"$tmp/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do
    [[ -s $tmp/display ]] && break
    sleep 0.1
  done
  [[ -s $tmp/display ]] || fail "Xvfb did not start"
}
# The Japanese manual: present, well-formed HTML in Japanese that names the
# libraries' licences.
check_manual() {
  local manual=$1
  [[ -f $manual ]] || fail "no manual at $manual"
  python3 - "$manual" <<'PY' || fail "the manual at $manual is not the Japanese manual"
import html.parser, sys
text = open(sys.argv[1], encoding="utf-8").read()
class Tags(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.open = []
    def handle_starttag(self, tag, attrs):
        if tag not in ("meta", "br", "link"):
            self.open.append(tag)
    def handle_endtag(self, tag):
        if not self.open or self.open.pop() != tag:
            sys.exit("unbalanced </%s>" % tag)
t = Tags()
t.feed(text)
sys.exit(0 if not t.open and '<html lang="ja">' in text and "LGPL" in text else 1)
PY
}
