#!/usr/bin/env bash
# Generates the locale the tests run the player under when the system lacks
# it: German, whose decimal comma shows any number written with the user's
# conventions instead of the C ones. Needs Debian's `locales` package, which
# install-deps.sh installs; safe to run again.
set -euo pipefail
if locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then exit 0; fi
sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
echo "test-locales: generating de_DE.UTF-8"
$sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
