#!/usr/bin/env bash
# Times soranagi-cli against iconv on the same files, in one run, best of three each:
#   - for each cipher and direction, in --encoding utf-8 (the default) and cp932: about MEGABYTES
#     of lines of about 600 bytes, and the same lines joined into one text, converted with --whole;
#     iconv converts the same file out of its encoding (iconv -f UTF-8 -t CP932, iconv -f CP932
#     -t UTF-8). Plain text is table kana; cipher text is what the converter makes of it.
#   - LINES lines of one kana each, encrypted with each cipher in UTF-8, against iconv.
#   bench/compare-iconv.sh [BUILD_DIR] [MEGABYTES] [LINES]   (defaults: build/release 20 10000000)
# Prints MB/s of input for both programs and their ratio (>= 1.0: the converter is no slower), and
# the converter's peak resident memory: against the input with --whole, in MB for lines.
set -euo pipefail

build=${1:-build/release}
megabytes=${2:-20}
cli=$build/cli/soranagi-cli
make_input=$build/bench/soranagi-bench-input
for tool in "$cli" "$make_input" iconv /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (make bench builds them)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
line_bytes=600
lots_of_lines=${3:-10000000}

# Seconds of the fastest of three runs of the command on INPUT, and the largest peak resident
# memory in KB seen. The command must succeed: every input here converts.
best_of_three() {
  local input=$1; shift
  local best="" peak=0 start end seconds kb status
  for _ in 1 2 3; do
    status=0
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$work/rss" "$@" <"$input" >/dev/null 2>"$work/err" || status=$?
    end=$(date +%s%N)
    if [ "$status" -ne 0 ] || [ -s "$work/err" ]; then
      echo "$* failed with status $status:" >&2
      head -c 2000 "$work/err" >&2
      exit 1
    fi
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", (b - a) / 1e9 }')
    kb=$(tail -n 1 "$work/rss")
    if [ -z "$best" ] || awk -v s="$seconds" -v b="$best" 'BEGIN { exit !(s < b) }'; then best=$seconds; fi
    [ "$kb" -gt "$peak" ] && peak=$kb
  done
  echo "$best $peak"
}

# Table kana of about CP932_BYTES in lines of about LINE_BYTES, in ENCODING.
plain_text() {
  local cipher=$1 encoding=$2 cp932_bytes=$3 line=$4
  if [ "$encoding" = utf-8 ]; then
    "$make_input" "$cipher" "$cp932_bytes" "$line" | iconv -f CP932 -t UTF-8
  else
    "$make_input" "$cipher" "$cp932_bytes" "$line"
  fi
}

# The lines of the input for CIPHER, DIRECTION and ENCODING into FILE: about MEGABYTES in lines of
# about 600 bytes. Cipher text is the encryption of plain lines, made shorter and fewer by what a
# sample of one line grows to.
make_lines() {
  local cipher=$1 direction=$2 encoding=$3 file=$4
  local scale=1000 sample
  # Bytes of input for every 1000 bytes of code page 932 kana.
  sample=$(plain_text "$cipher" "$encoding" 100000 100000 | tr -d '\n' | wc -c)
  if [ "$direction" = encrypt ]; then
    scale=$((sample / 100))
    plain_text "$cipher" "$encoding" $((megabytes * 1000000 * 1000 / scale)) \
      $((line_bytes * 1000 / scale)) >"$file"
  else
    sample=$(plain_text "$cipher" "$encoding" 100000 100000 |
      "$cli" -c "$cipher" -e --encoding "$encoding" | tr -d '\n' | wc -c)
    scale=$((sample / 100))
    plain_text "$cipher" "$encoding" $((megabytes * 1000000 * 1000 / scale)) \
      $((line_bytes * 1000 / scale)) | "$cli" -c "$cipher" -e --encoding "$encoding" >"$file"
  fi
}

iconv_from() {
  if [ "$1" = utf-8 ]; then echo "iconv -f UTF-8 -t CP932"; else echo "iconv -f CP932 -t UTF-8"; fi
}

printf '%-20s %-6s %-6s %9s %10s %10s %7s %12s\n' operation code mode input_MB cli_MB/s \
  iconv_MB/s ratio peak_memory
ratios=()
for cipher in nisendoka soroban; do
  for direction in encrypt decrypt; do
    for encoding in utf-8 cp932; do
      make_lines "$cipher" "$direction" "$encoding" "$work/input.lines"
      tr -d '\n' <"$work/input.lines" >"$work/input.whole"
      for mode in lines whole; do
        input=$work/input.$mode
        size=$(stat -c %s "$input")
        flags=(-c "$cipher" "--$direction" --encoding "$encoding")
        [ "$mode" = whole ] && flags+=(--whole)
        read -r cli_seconds cli_kb < <(best_of_three "$input" "$cli" "${flags[@]}")
        # shellcheck disable=SC2046
        read -r iconv_seconds _ < <(best_of_three "$input" $(iconv_from "$encoding"))
        row=$(awk -v op="$cipher $direction" -v code="$encoding" -v mode="$mode" -v size="$size" \
          -v c="$cli_seconds" -v i="$iconv_seconds" -v kb="$cli_kb" 'BEGIN {
          peak = mode == "whole" ? sprintf("%.2f x input", kb * 1024 / size) : sprintf("%.1f MB", kb / 1024)
          printf "%-20s %-6s %-6s %9.1f %10.1f %10.1f %7.2f %12s", op, code, mode, size / 1e6,
                 size / 1e6 / c, size / 1e6 / i, i / c, peak }')
        echo "$row"
        ratios+=("$(awk '{ print $8 }' <<<"$row")")
      done
      rm -f "$work/input.lines" "$work/input.whole"
    done
  done
done

echo
printf '%-20s %-6s %9s %10s %10s %7s %12s\n' "$lots_of_lines lines" code input_MB cli_s iconv_s ratio peak_memory
"$make_input" soroban $((lots_of_lines * 3)) 2 | iconv -f CP932 -t UTF-8 >"$work/kana.lines"
size=$(stat -c %s "$work/kana.lines")
for cipher in nisendoka soroban; do
  read -r cli_seconds cli_kb < <(best_of_three "$work/kana.lines" "$cli" -c "$cipher" -e)
  read -r iconv_seconds _ < <(best_of_three "$work/kana.lines" iconv -f UTF-8 -t CP932)
  awk -v op="$cipher encrypt" -v size="$size" -v c="$cli_seconds" -v i="$iconv_seconds" \
    -v kb="$cli_kb" 'BEGIN {
    printf "%-20s %-6s %9.1f %10.2f %10.2f %7.2f %9.1f MB\n", op, "utf-8", size / 1e6, c, i, i / c, kb / 1024 }'
done

echo
echo "the ${#ratios[@]} ratios, converter against iconv: ${ratios[*]}"
