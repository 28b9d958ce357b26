#pragma once
// MathZarnik: small integer helpers of the in-house library.

namespace vexlo {

class MathZarnik
{
public:
    /// index modulo arrayLength, shifted into 0..arrayLength-1 for negative indices (-1 mod 5 is
    /// 4). A length of 0 or less gives 0 instead of dividing by zero.
    static int Mod(int index, int arrayLength)
    {
        if (arrayLength <= 0) return 0;
        const int r = index % arrayLength;
        return r < 0 ? r + arrayLength : r;
    }
};

} // namespace vexlo
