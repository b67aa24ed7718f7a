// The orders in which a path may meet the copies of a number that stands on several cells.
#pragma once

#include <cstdint>

namespace lum {

// A number k on `copies` cells, with `following` numbers after it before the highest. A path meets
// the numbers as the search lets it when it enters a numbered cell only once the number before is
// met: then no copy of k comes before k - 1, one comes before k + 1, and the others come anywhere
// after that one, before the highest number. So from k on, the numbered cells follow one of
// copies! * C(copies - 1 + following, following) sequences: a first copy, then the other copies in
// some order, interleaved with k + 1, ..., k + following. Each path meets them in exactly one.
struct CopyOrders {
    int copies = 0;
    int following = 0;
    int count = 0;  // the sequences; 0 when there are more than the most asked for

    // The orders of `copies` copies (at least 2) before `following` numbers, when at most `most`.
    static CopyOrders of(int copies, int following, int most);

    // Sequence `order` (0 <= order < count), copies + following entries: j < copies stands for copy
    // j, copies + j for the number k + 1 + j.
    void sequence(int order, std::uint8_t* entries) const;
};

}  // namespace lum
