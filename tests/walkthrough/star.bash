# The calendar's star as a screenshot of the open calendar shows it (sourced):
# star_strokes FILE prints how many of the star's five strokes hold red where
# they cross between the circled days. The circles are red themselves, so the
# check looks only halfway along each stroke, where no circle is: the circled
# days alone give 0, the closed star 5.
star_strokes() {
    local probe=${probe:?} n=0 px py x y m
    # Halfway along the strokes 3-5, 5-6, 6-4, 4-7 and 7-3 (picture pixels of the
    # 160x100 calendar, drawn 4 to 1 from (320, 76) on the 1280x720 screen).
    for p in "82 52" "74 66" "66 52" "82 59" "58 52"; do
        read -r px py <<<"$p"
        x=$((320 + 4 * px - 6)) y=$((76 + 4 * py - 6))
        m=$("$probe" "$1" "$x" "$y" 12 12 '#C8402E' 40 | sed -n 's/^match //p')
        ((${m:-0} >= 8)) && n=$((n + 1))
    done
    echo "$n"
}
