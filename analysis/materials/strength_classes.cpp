// Strength classes: decoding of class codes, the nearest class to a strength,
// and the strength digits of a special concrete's class name.
#include "analysis/materials/strength_classes.hpp"

#include <cstdlib>
#include <string>

#include "platform/fields.hpp"
#include "platform/numeric.hpp"

namespace {

// Rows are counted from 1, hence the shift by one. The index is not checked, so callers must stay
// inside the catalogue.
float c_fck(int row) {
    return static_cast<float>(kCClasses[static_cast<std::size_t>(row - 1)].fck);
}

// Interval of f_ck that row `row` (2 to 18) of the C catalogue covers.
void class_interval(int row, float& lo, float& hi) {
    // Inner rows reach halfway to each neighbour. Row 1 serves only as the lower neighbour of row
    // 2 and has no interval of its own.
    if (row <= 14) {
        lo = (c_fck(row - 1) + c_fck(row)) / 2.0f;
        hi = (c_fck(row) + c_fck(row + 1)) / 2.0f;
    } else if (row == 15) {
        lo = (c_fck(14) + c_fck(15)) / 2.0f;
        // Rows 15 and 16 do not share a midpoint. Each mirrors the half-gap of its other side, so
        // a strength between the two series may belong to neither.
        hi = c_fck(15) + (c_fck(15) - c_fck(14)) / 2.0f;
    } else if (row == 16) {
        // With f_ck 130 and 150 in rows 16 and 17, row 16 covers 120 to 140.
        lo = c_fck(16) - (c_fck(17) - c_fck(16)) / 2.0f;
        hi = (c_fck(16) + c_fck(17)) / 2.0f;
    } else if (row == 17) {
        lo = (c_fck(16) + c_fck(17)) / 2.0f;
        hi = (c_fck(17) + c_fck(18)) / 2.0f;
    } else {
        lo = (c_fck(17) + c_fck(18)) / 2.0f;
        hi = c_fck(18) + (c_fck(18) - c_fck(17)) / 2.0f;
    }
}

// Writes lines to the result unit and, when that is not the console, to the console too.
void write_result_and_console(AnalysisState& s, const std::vector<std::string>& lines) {
    s.units.write(s.einaus.NDA, lines);
    if (!s.units.is_console(s.einaus.NDA)) s.units.write(s.einaus.KRW, lines);
}

}  // namespace

void BEKLASSE(AnalysisState& s, float BN, int& NAUS, int KDIN, int& DINPLO, Text<32>& LEGBKL) {
    NAUS = 0;
    s.bekl.IBW = itrunc(BN);
    const ClassLookup found = find_strength_class(BN, s.einh.KEH);
    std::string name;
    if (BN >= 1000.0f) {
        // The code joins both strengths: 2025 splits by 100 into 20 and 25, 130145 by 1000 into
        // 130 and 145. UHFB later takes IBW1 as its f_ck.
        const int divisor = s.bekl.IBW <= 9999 ? 100 : 1000;
        s.bekl.IBW1 = s.bekl.IBW / divisor;
        s.bekl.IBW2 = s.bekl.IBW - divisor * s.bekl.IBW1;
        if (found.row > 0) {
            s.bekl.IKLS = found.row;
            name = kCClasses[static_cast<std::size_t>(found.row - 1)].name;
            // Other values of KDIN leave DINPLO as it was; for KDIN 3 WERKST sets it to 7 itself.
            if (KDIN == 0) {
                DINPLO = 0;
            } else if (KDIN == 1) {
                DINPLO = found.row < kFirstUhpcRow ? 1 : 7;
            } else if (KDIN == 2) {
                DINPLO = 7;
            }
        }
    } else if (found.row > 0) {
        s.bekl.IKLS = found.row;
        name = kBClassNames[static_cast<std::size_t>(found.row - 1)];
        DINPLO = 2;
    }
    if (found.row > 0) {
        LEGBKL = "Festigkeitsklasse " + name;
        return;
    }
    write_result_and_console(s,
                             fields::write("(///,5X,67('*'),/,5X,'ANDERE BETONFESTIGKEITSKLASSE ',"
                                           "'EINGEBEN - vorhandener Wert =',F8.0,/,5X,67('*'),/)",
                                           {BN}));
    // IBW already holds the rejected code here, while IKLS and the legend keep their earlier
    // values. WERKST ends the reading on this value.
    NAUS = -100;
}

void C_KLASSE(AnalysisState& s, float FCKT, float& CKL, int& KL1, int& KL2, int& KLC) {
    for (int row = 2; row <= static_cast<int>(kCClasses.size()); ++row) {
        float lo = 0.0f;
        float hi = 0.0f;
        class_interval(row, lo, hi);
        // Both bounds are inclusive and rows are tried in ascending order, so a strength on a
        // shared midpoint gets the lower row: 140 gives row 16, not 17.
        if (FCKT < lo || FCKT > hi) continue;
        const StrengthClass& c = kCClasses[static_cast<std::size_t>(row - 1)];
        CKL = static_cast<float>(c_class_code(row));
        KL1 = c.fck;
        KL2 = c.cube;
        KLC = row;
        return;
    }
    CKL = 0.0f;
    KL1 = 0;
    KL2 = 0;
    KLC = 0;
    const auto lines = fields::write("(/,5X,'UP C_KLASSE: keine Betonklasse bestimmbar!')");
    s.units.write(s.einaus.NDA, lines);
    s.units.write(s.einaus.KRW, lines);
}

void NUM_TO_STR(int NUM, Text<4>& STR) {
    const long magnitude = std::labs(static_cast<long>(NUM));
    if (magnitude > 9999) {
        STR = "****";
        return;
    }
    // Thousands, hundreds, tens and units; the digits from the first non-zero one on.
    const int digits[4] = {static_cast<int>(magnitude / 1000),
                           static_cast<int>(magnitude / 100 % 10),
                           static_cast<int>(magnitude / 10 % 10), static_cast<int>(magnitude % 10)};
    std::string text;
    for (int i = 0; i < 4; ++i) {
        // Skips leading zeros only: 105 gives "105", as its inner zero follows a digit. Excluding
        // the units place makes 0 come out as "0" instead of an empty text.
        if (text.empty() && digits[i] == 0 && i < 3) continue;
        text += static_cast<char>('0' + digits[i]);
    }
    STR = text;
}
