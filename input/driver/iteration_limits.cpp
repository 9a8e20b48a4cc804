// Record Nr.10: the iteration limits, taken from the file read or from zero,
// shown with their defaults, corrected in the dialogue and appended to NTB.
#include "input/driver/iteration_limits.hpp"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/core/scroll.hpp"
#include "analysis/driver/datein.hpp"
#include "input/core/data_records.hpp"
#include "input/core/dialogue.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"
#include "platform/units.hpp"

namespace {

// A limit that is not positive stands for its default.
float effective(float limit, float fallback) {
    // A NaN fails this comparison as well, so it also yields the default. The stored limit is not
    // altered here.
    return limit > 0.0f ? limit : fallback;
}

// Reads record Nr.10 from the data file; false after a reported fault.
bool read_limits(InputState& s) {
    platform::DataFile& f = s.units.data(s.einaus.NDE);
    // Four fields of ten columns fill DIFW, DIFZ, UMAX and TMAX in this order, the same order in
    // which ITSCHR hands them to record_10.
    const platform::ReadResult r = platform::read_record(
        f, "(4F10.0)", {&s.steu.DIFW, &s.steu.DIFZ, &s.ende.UMAX, &s.ende.TMAX()});
    if (r.status == platform::ReadStatus::Ok) return true;
    std::vector<std::string> out = {
        "", " ***> Fehlerhafte Daten bei Iterationsschranken",
        fields::line("(6X,'siehe Eingabe-Beschreibung Kap.',I2,',Nr.10     <***')", {s.steu.KPNR}),
        ""};
    // At the end of the file there is no line to show, so a message replaces the echo of the
    // faulty line.
    if (r.status == platform::ReadStatus::End) {
        out.emplace_back(" Die Datendatei endet vorzeitig");
        out.emplace_back();
    } else {
        const std::vector<std::string> echo = platform::faulty_line_echo(f, platform::kEchoPlain);
        out.insert(out.end(), echo.begin(), echo.end());
    }
    input::say_lines(s, out);
    SCROLL();
    // The negative sign of KRW is the stop signal that the new-data dialogue tests after its
    // steps; -abs keeps it negative even if it was set before.
    s.einaus.KRW = -std::abs(s.einaus.KRW);
    return false;
}

// A limit the analysis program can use: the angle also in degrees, and its
// scaled integer form, in the single-precision range (as its reading demands).
bool computable_limit(float limit, float PI, bool angle) {
    if (!std::isfinite(limit)) return false;
    // The product is formed before the division, as in the display of GRAD, so it must fit too: a
    // limit of 1e37 is finite, but 1.8e39 exceeds the float range of about 3.4e38 and is refused.
    if (angle && !std::isfinite(limit * 180.0f / PI)) return false;
    // The scaling works on a copy, so the limit being tested keeps its entered value; the result
    // of the scaling is judged afterwards.
    float probe = limit;
    float factor = 0.0f;
    scale_tolerance(probe, factor);
    return std::isfinite(probe);
}

}  // namespace

void ITSCHR(InputState& s, int ITEIN) {
    rec::STEU& st = s.steu;
    rec::ENDE& en = s.ende;
    const bool dorvek = st.YJTV != 0;
    const int NDA = s.einaus.NDA;

    if (ITEIN == 0) {
        // A failed read leaves before anything is shown or appended, with KRW already negative.
        if (!read_limits(s)) return;
    } else {
        // Zero in all four fields means that each default applies until the user enters something
        // else.
        st.DIFW = 0.0f;
        st.DIFZ = 0.0f;
        en.UMAX = 0.0f;
        en.TMAX() = 0.0f;
    }

    // The values that apply, shown as defaults; computed once, before any correction.
    const float S1 = effective(st.DIFW, dorvek ? 0.00175f : 0.008727f);
    const float S2 = effective(st.DIFZ, dorvek ? 0.001f : 0.01f);
    const float S3 = effective(en.UMAX, 100.0f);
    const float S4 = effective(en.TMAX(), 0.09f);
    // With the defaults this gives about 0.100 degrees for 0.00175 and 0.500 degrees for 0.008727.
    const float GRAD = S1 * 180.0f / st.PI;

    s.units.write(
        NDA,
        std::vector<std::string>{
            "", " ITERATIONSSCHRANKEN", " " + std::string(19, '='), " Maximale Winkelabweichung",
            fields::line("(' zwischen innerem und äusserem Momentenvektor =',F9.6,"
                         "' (',F6.3,' Grad )')",
                         {S1, GRAD}),
            " Maximale bezogene Differenz",
            fields::line("(' beim Gleichgewicht der Kräfte in x-Richtung  =',F9.6)", {S2}), "",
            " Sollen die vorstehenden Daten korrigiert werden ?"});
    s.console.prompt(" Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>");
    SCROLL();
    // This answer governs the two tolerances alone; the displacement and rotation limits below are
    // asked for whenever dorvek holds.
    if (input::yes(input::answer(s))) {
        s.units.write(NDA, std::vector<std::string>{
                               "", " " + std::string(72, '*'),
                               " Bei <RETURN> ohne Eingabe werden die vorhandenen Daten nicht "
                               "verändert.",
                               " " + std::string(72, '*')});
        input::say(s, "");
        // The prompt shows the stored value, possibly 0, beside the default S1. The check captures
        // by reference, so it judges DIFW as it stands when the check is called.
        input::ask_correction(
            s,
            {fields::line("(' Vorhandene Iterationsschranke für Winkelabweichung =',F9.6)",
                          {st.DIFW}),
             fields::line("(' wenn 0., Standardvorgabe =',F9.6,'  -  Neueingabe :>')", {S1})},
            "(F10.0)", {&st.DIFW}, input::standard_refusal(),
            [&] { return computable_limit(st.DIFW, st.PI, true); });
        input::say(s, "");
        input::ask_correction(
            s,
            {fields::line("(' Vorhandene Iterationsschranke für übrige Abweichungen =',F9.6)",
                          {st.DIFZ}),
             fields::line("(' wenn 0., Standardvorgabe =',F9.6,'  -  Neueingabe :>')", {S2})},
            "(F10.0)", {&st.DIFZ}, input::standard_refusal(),
            [&] { return computable_limit(st.DIFZ, st.PI, false); });
    }
    if (dorvek) {
        input::say_lines(s, {"", " Vorhandener Grenzwert für horizontale Verschiebung"});
        // The number is a divisor of the beam length: the default 100 means L/100, and a larger
        // entry is a stricter limit.
        input::ask_correction(
            s,
            {fields::line("(' als Bruchteil der Trägerlänge L/xxx mit xxx =',F5.0)", {en.UMAX}),
             fields::line("(' wenn 0., Standardvorgabe xxx =',F5.0,'  -  Neueingabe :>')", {S3})},
            "(F10.0)", {&en.UMAX});
        input::say(s, "");
        // Whole degrees of the stored value, for the prompt only: 0.09 rad is 5.16 degrees and
        // shows as 5, while a stored 0 shows as 0.
        const int GRADT = nint(en.TMAX() * 180.0f / st.PI);
        input::ask_correction(
            s,
            {fields::line("(' Die maximal zulässige VERDREHUNG beträgt',F7.4,' rad (etwa',I3,"
                          "' Grad).')",
                          {en.TMAX(), GRADT}),
             fields::line("(' wenn 0., Standardvorgabe =',F7.4,'  -  Neueingabe :>')", {S4})},
            "(F10.0)", {&en.TMAX()});
    }

    // The stored limits are written, not S1 to S4, so a field left at zero stays zero in the
    // record and keeps its meaning of "use the default".
    input::write_records(s, {input::record_10(st.YJTV, st.DIFW, st.DIFZ, en.UMAX, en.TMAX())});
}
