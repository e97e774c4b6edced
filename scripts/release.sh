#!/usr/bin/env bash
# Builds the program at VERSION, packs it as one self-extracting installer and writes the release
# manifest for it into OUTDIR. Publish both files under BASE_URL (the manifest's url points there).
#   scripts/release.sh VERSION OUTDIR [BASE_URL]
# RELEASE_BUILD_DIR: the CMake tree to build in (default build-release, a Release build);
# RELEASE_NOTES: the manifest's notes; RELEASE_SKIP_PAGE=1: the editor page is already built.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: scripts/release.sh VERSION OUTDIR [BASE_URL]" >&2
  exit 2
fi
version=$1
out=$2
base=${3:-https://storage.googleapis.com/tessaron-ai-images/production/releases/slides}
cd "$(dirname "$0")/.."
root=$PWD
build_dir=${RELEASE_BUILD_DIR:-build-release}
arch=$(uname -m)

if [ "${RELEASE_SKIP_PAGE:-}" != 1 ]; then
  ./scripts/install-deps.sh
  node tools/generateAssets.mjs
  (cd frontend && npx vite build >/dev/null)
fi
# A tree that was built at another version gets that version back afterwards.
previous=$(sed -n 's/^TESSARON_VERSION:STRING=//p' "$build_dir/CMakeCache.txt" 2>/dev/null || true)
configure=(-S . -B "$build_dir" -G Ninja -DTESSARON_VERSION="$version")
# A fresh tree is a Release build; an existing one keeps its type.
[ -f "$build_dir/CMakeCache.txt" ] || configure+=(-DCMAKE_BUILD_TYPE=Release)
cmake "${configure[@]}" >/dev/null
cmake --build "$build_dir" -j "${BUILD_JOBS:-$(nproc)}" --target tessaron-slides

mkdir -p "$out"
name="tessaron-slides-$version-linux-$arch.sh"
header="$root/tools/installer/installer-header.sh"
payload_line=$(( $(wc -l <"$header") + 1 ))
tmp=$(mktemp "$out/.$name.XXXXXX")
trap 'rm -f "$tmp"' EXIT
sed -e "s/@VERSION@/$version/" -e "s/@PAYLOAD_LINE@/$payload_line/" "$header" >"$tmp"
gzip -6 -c "$build_dir/tessaron-slides" >>"$tmp"
chmod 755 "$tmp"
mv -f "$tmp" "$out/$name"
trap - EXIT

if [ -n "$previous" ] && [ "$previous" != "$version" ]; then
  cmake -S . -B "$build_dir" -DTESSARON_VERSION="$previous" >/dev/null
  cmake --build "$build_dir" -j "${BUILD_JOBS:-$(nproc)}" --target tessaron-slides >/dev/null
fi

size=$(stat -c %s "$out/$name")
sha512=$(openssl dgst -sha512 -binary "$out/$name" | base64 -w0)
VERSION="$version" URL="${base%/}/$name" SHA512="$sha512" SIZE="$size" NOTES="${RELEASE_NOTES:-}" node -e '
  const e = process.env;
  const manifest = { version: e.VERSION, url: e.URL, sha512: e.SHA512, size: Number(e.SIZE), notes: e.NOTES };
  process.stdout.write(JSON.stringify(manifest, null, 2) + "\n");
' >"$out/latest-linux-$arch.json"
echo "$out/$name"
echo "$out/latest-linux-$arch.json"
