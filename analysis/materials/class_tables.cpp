// Lookup of a class code in the class catalogues, and the code of a C class.
#include "analysis/materials/class_tables.hpp"

#include "platform/arrays.hpp"
#include "platform/numeric.hpp"

ClassLookup find_strength_class(float BN, int KEH) {
    ClassLookup r;
    const int IBW = itrunc(BN);
    if (BN >= 1000.0f) {
        // The code is f_ck * 100 + cube strength, or f_ck * 1000 + cube strength
        // once it has more than four digits.
        const int divisor = IBW <= 9999 ? 100 : 1000;
        const int fck = IBW / divisor;
        const int cube = IBW - divisor * fck;
        for (int row = 1; row <= static_cast<int>(kCClasses.size()); ++row) {
            const StrengthClass& c = kCClasses[static_cast<std::size_t>(row - 1)];
            if (c.fck != fck) continue;
            // The first row with this f_ck decides: a different cube strength fails.
            if (c.cube == cube) {
                r.row = row;
                r.c_class = true;
            }
            return r;
        }
        return r;
    }
    // Old standard: nominal strength in kp/cm^2 under Mp, in N/mm^2 otherwise.
    float value = KEH == 0 ? 550.0f : 55.0f;
    const float step = KEH == 0 ? 100.0f : 10.0f;
    for (int row = 1; row <= static_cast<int>(kBClassNames.size()); ++row) {
        if (BN == value) {
            r.row = row;
            return r;
        }
        value -= step;
    }
    return r;
}

int c_class_code(int row) {
    if (row < 1 || row > static_cast<int>(kCClasses.size()))
        platform::throw_bad_index("C class row", row, kCClasses.size());
    const StrengthClass& c = kCClasses[static_cast<std::size_t>(row - 1)];
    return c.fck * (c.cube >= 100 ? 1000 : 100) + c.cube;
}
