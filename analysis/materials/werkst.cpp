// Material records of the data file: concrete, special concrete, fibres, creep,
// edge strains, safety factors, the class routines, the standard sequences and
// the torsion reinforcement.
#include "analysis/materials/werkst.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/core/paging.hpp"
#include "analysis/core/record_io.hpp"
#include "analysis/core/scroll.hpp"
#include "analysis/materials/input_echo.hpp"
#include "analysis/materials/new_standard.hpp"
#include "analysis/materials/old_standard.hpp"
#include "analysis/materials/special_concrete.hpp"
#include "analysis/materials/standard_classes.hpp"
#include "analysis/materials/strength_classes.hpp"
#include "analysis/materials/uhpc.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"

namespace {

// Force factor and unit text for KEH = 0, 1, 2.
constexpr std::array<float, 3> FAKT{1.0f, 0.01f, 10.0f};
constexpr std::array<const char*, 3> KRAFT{"Mp", "MN", "kN"};
// Zone names of the torsion reinforcement.
constexpr std::array<const char*, 3> OGSTUG{"Obergurt :", "    Steg :", "Untergurt:"};

std::string record_message(std::string_view headline, std::string_view record_text) {
    return "(/,'" + std::string(headline) + "',/,6X,'siehe Benutzeranleitung Kap.',I2,'" +
           std::string(record_text) + "',/)";
}

const std::string kConcrete = record_message(" ***> Fehlerhafte Kenndaten für Beton", ",Nr.4 <***");
const std::string kSpecial =
    record_message(" ***> Fehlerhafte Daten bei Sonderbeton", ",Nr.4.1 <***");
const std::string kCoefficients =
    record_message(" ***> Fehlerhafte Daten bei Sonderbeton Koeffizienten", ",Nr.4.1      <***");
const std::string kFibres =
    record_message(" ***> Fehlerhafte Daten bei U H F B  Faserangaben", ",Nr.4.2 <***");
const std::string kCreep =
    record_message(" ***> Fehlerhafte Kenndaten bei Zahlen für Kriechen", ",Nr.4.3    <***");
const std::string kStrains =
    record_message(" ***> Fehlerhafte Daten bei Randverzerrungen", ",Nr.5    <***");
const std::string kFactors =
    record_message(" ***> Fehlerhafte Daten bei Sicherheitsbeiwerten", ",Nr.6        <***");
const std::string kTorsion =
    record_message(" ***> Fehlerhafte Daten bei Torsionsbewehrung", ",Nr.9     <***");

// Reads one record of WERKST; on failure reports it with the record's message.
bool read(AnalysisState& s, std::string_view format, const fields::Targets& targets,
          const std::string& message) {
    platform::DataFile& f = data_file(s);
    const platform::ReadResult r = platform::read_record(f, format, targets);
    if (r.status == platform::ReadStatus::Ok) return true;
    report_read_failure(s, f, r, chapter_message(s, message), kEchoPlain);
    return false;
}

// The standard code, the class and the modulus choice of the concrete line fit
// together: every later table lookup then stays inside its table. A class code
// that no catalogue holds is left to the class decoding.
bool concrete_line_consistent(float BN, int KDIN, float EC, int KEH) {
    if (KDIN < -1 || KDIN > 3) return false;
    if (std::fabs(BN) >= 1000.0f && KDIN < 0) return false;
    if (BN < 0.0f && KDIN == 2) return false;  // no law routine for it
    if (EC < 0.0f) return false;
    if (BN >= 0.0f) {
        const ClassLookup c = find_strength_class(BN, KEH);
        if (c.row > 0) {
            const bool uhpc = c.c_class && c.row >= kFirstUhpcRow;
            if ((KDIN == 2 || KDIN == 3) && !uhpc) return false;
            if (KDIN == 0 && uhpc) return false;
        }
    }
    return true;
}

// The largest magnitude among the class's law coefficients, strengths and
// modulus: the factors of the concrete line multiply them and the safety factors
// divide them. Not finite when the class values themselves overflowed.
float law_scale(const rec::WERK& w) {
    float m = 1.0f;
    auto take = [&m](float v) {
        if (!std::isfinite(v)) {
            m = v;
        } else if (std::isfinite(m)) {
            m = std::max(m, std::fabs(v));
        }
    };
    for (int k = 1; k <= 4; ++k) {
        take(w.A(k));
        take(w.B(k));
    }
    take(w.BETR);
    take(w.BETP);
    take(w.EB);
    take(w.GB);
    return std::isfinite(m) ? m : std::numeric_limits<float>::infinity();
}

// A factor that leaves every value it multiplies (and, for a safety factor,
// divides) inside the single-precision range.
bool factor_in_range(float f, float scale, bool divides) {
    if (!std::isfinite(f) || !std::isfinite(f * scale)) return false;
    return !divides || f == 0.0f || std::isfinite(scale / f);
}

// A record whose values are readable but shape a concrete law or modulus that no
// load case can use: the faulty-line report on the console and, since the run
// then computes no load case, the record's message in the result report too.
void refuse_record(AnalysisState& s, std::size_t line, const std::string& message) {
    const std::vector<std::string> lines = chapter_message(s, message);
    if (!s.units.is_console(s.einaus.NDA)) write_block(s, static_cast<int>(lines.size()), lines);
    report_faulty_line_at(s, data_file(s), line, lines, kEchoPlain);
}

// A count of longitudinal bars: the value taken to the nearest whole number.
int nearest(float x) {
    return itrunc(x >= 0.0f ? x + 0.5f : x - 0.5f);
}

// The lines of the torsion-reinforcement report for one zone (block T2).
std::vector<std::string> zone_lines(const AnalysisState& s, int i) {
    const std::string name = OGSTUG[static_cast<std::size_t>(i - 1)];
    if (s.tbew.SL(i) < 1.0f) {
        return fields::write(
            "(8X,A10,' Bügelbewehrung Durchmesser',F5.1,' mm , ','Abstand',2P,F6.2,' cm',/,"
            "19X,'Längsbewehrung Durchmesser',0P,F5.1,' mm , Abstand',2P,F6.2,' cm')",
            {name, s.tbew.DB(i), s.tbew.SW(i), s.tbew.DL(i), s.tbew.SL(i)});
    }
    return fields::write(
        "(8X,A10,' Bügelbewehrung Durchmesser',F5.1,' mm , ','Abstand',2P,F6.2,' cm',/,"
        "19X,'Längsbewehrung Durchmesser',0P,F5.1,' mm , Anzahl =',I3)",
        {name, s.tbew.DB(i), s.tbew.SW(i), s.tbew.DL(i), nearest(s.tbew.SL(i))});
}

void append(std::vector<std::string>& out, const std::vector<std::string>& lines) {
    out.insert(out.end(), lines.begin(), lines.end());
}

// Record Nr.9 and its report; false after a faulty line.
bool read_torsion_reinforcement(AnalysisState& s) {
    rec::TBEW& t = s.tbew;
    const int IS = s.dims.NB == 8 ? 2 : s.dims.NB == 12 ? 3 : 1;
    for (int i = 1; i <= 3; ++i) {
        t.DB(i) = 0.0f;
        t.SW(i) = 0.0f;
        t.DL(i) = 0.0f;
        t.SL(i) = 0.0f;
    }
    t.CB = 0.0f;
    if (t.NTOB <= 0) return true;

    float EMB = 0.0f;
    float FYK = 0.0f;
    if (!read(s, "(8F10.0)", {&t.DB(1), &t.SW(1), &t.DL(1), &t.SL(1), &t.CB, &EMB, &FYK}, kTorsion))
        return false;
    if (t.NTOB > 1 &&
        !read(s, "(8F10.0)",
              {&t.DB(2), &t.SW(2), &t.DL(2), &t.SL(2), &t.DB(3), &t.SW(3), &t.DL(3), &t.SL(3)},
              kTorsion))
        return false;
    if (FYK != 0.0f) t.FYD = FYK / s.sich.SFSU;
    if (EMB != 0.0f) t.ES = EMB;

    const std::string NDK(s.einh.NDK.str());
    std::vector<std::string> out = fields::write("(//,35X,'TORSIONSBEWEHRUNG',/,35X,17('='),/)");
    if (t.NTOB == 1) {
        for (int i = 2; i <= IS; ++i) {
            t.DB(i) = t.DB(1);
            t.SW(i) = t.SW(1);
            t.DL(i) = t.DL(1);
            t.SL(i) = t.SL(1);
        }
        append(out, fields::write("(18X,'Bügelbewehrung Durchmesser',F5.1,' mm , Abstand',2P,"
                                  "F6.2,' cm')",
                                  {t.DB(1), t.SW(1)}));
        if (t.SL(1) < 1.0f) {
            append(out, fields::write("(18X,'Längsbewehrung Durchmesser',F5.1,' mm , Abstand',"
                                      "2P,F6.2,' cm')",
                                      {t.DL(1), t.SL(1)}));
        } else {
            append(out, fields::write("(18X,'Längsbewehrung Durchmesser',F5.1,' mm , Anzahl =',"
                                      "I3)",
                                      {t.DL(1), nearest(t.SL(1))}));
        }
        append(out, fields::write("(18X,'Betonüberdeckung der Bügel',2P,F6.2,' cm',/,"
                                  "18X,'E-Modul der Torsionsbewehrung',1P,E9.2,1X,A2,'/m^2',/,"
                                  "18X,'Fliessspannung der Torsionsbewehrung',E9.2,1X,A2,'/m^2')",
                                  {t.CB, EMB, NDK, FYK, NDK}));
        if (s.dims.NF > 0) {
            append(out, fields::write("(18X,'(wenn 0., werden Werte der ',"
                                      "'schlaffen Bewehrung genommen)')"));
        }
        if (s.dims.NB > 6) {
            append(out, fields::write("(18X,'Diese Werte gelten für ',"
                                      "'Obergurt, Steg und ggf. Untergurt')"));
        }
        write_block(s, 12, out);
    } else {
        for (int i = 1; i <= IS; ++i) append(out, zone_lines(s, i));
        append(out, fields::write("(/,19X,'Betonüberdeckung der Bügel',2P,F6.2,' cm',/,"
                                  "19X,'E-Modul der Torsionsbewehrung',1P,E9.2,1X,A2,'/m^2',/,"
                                  "19X,'Fliessspannung der Torsionsbewehrung',E9.2,1X,A2,'/m^2')",
                                  {t.CB, EMB, NDK, FYK, NDK}));
        if (s.dims.NF > 0) {
            append(out, fields::write("(19X,'(wenn 0., werden Werte der ',"
                                      "'schlaffen Bewehrung genommen)')"));
        }
        write_block(s, 2 * IS + 10, out);
    }
    if (s.units.is_console(s.einaus.NDA)) SCROLL();
    return true;
}

}  // namespace

void WERKST(AnalysisState& s, int NH, Span1<int> NZ, Span1<float> XB, Span1<float> YB,
            Span1<float> XBA, Span1<float> YBA, Span1<float> XF, Span1<float> YF, Span1<float> FE,
            Span1<float> DE, Span1<float> XFA, Span1<float> YFA, Span1<float> XFE, Span1<float> YFE,
            Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV, Span1<float> XVM,
            Span1<float> YVM, float& FCSR, Span1<float> EF, Span1<float> BETF, Span1<float> BFU,
            Span1<float> EV, Span2<float> BETV, Span1<float> BVU, Span2<float> FLA, Span2<float> X1,
            Span2<float> Y1, Span2<float> PHI, Span2<float> D1, Span2<float> D2, Span1<float> F,
            Span1<float> P, Span1<int> ICOL, Span1<int> IROW, Span2<float> DUMY, Span1<char> KZW,
            Span1<int> NZW, Span1<float> XZW, Span1<float> EMT, Span1<float> EMS, int& KDIN,
            int& KPHI, float& PHIEFF, Span2<float> XZZ, Span2<float> YZZ, Span1<int> NXV,
            int& DINPLO, Text<32>& LEGBKL, int& IZ, int& KEC) {
    rec::BEKO& beko = s.beko;
    rec::SOBE& sobe = s.sobe;
    rec::SICH& sich = s.sich;
    rec::DEHN& dehn = s.dehn;
    rec::UHFB& uhfb = s.uhfb;
    rec::FASR& fasr = s.fasr;
    rec::KRZA& krza = s.krza;
    rec::STEU& steu = s.steu;

    // Force unit.
    s.einh.FKR = FAKT[static_cast<std::size_t>(s.einh.KEH)];
    s.einh.NDK = KRAFT[static_cast<std::size_t>(s.einh.KEH)];

    // Values that only some files give.
    krza.ZK = " ";
    KPHI = 0;
    sobe.VS = 0.0f;
    fasr.FLK = 0.0f;
    uhfb.FCMN = 0.0f;
    uhfb.F_CFTD = 0.0f;
    uhfb.WU = 0.0f;

    // Record Nr.4: the concrete line.
    float FBP = 0.0f;
    if (!read(s, "(F10.0,I2,F8.0,F10.0,6F5.0,2F10.0)",
              {&beko.BN, &KDIN, &steu.QDZ, &FBP, &beko.EC, &steu.STW, &PHIEFF, &sich.ERED,
               &beko.ALFAE, &beko.FFCM, &steu.GBET, &steu.FG0},
              kConcrete))
        return;
    const std::size_t concrete_line = data_file(s).position() - 1;
    std::size_t special_line = concrete_line;
    if (!concrete_line_consistent(beko.BN, KDIN, beko.EC, s.einh.KEH)) {
        report_faulty_line(s, data_file(s), chapter_message(s, kConcrete), kEchoPlain);
        return;
    }

    // Source of the modulus: formula, table, or the value given.
    KEC = beko.EC == 0.0f ? 0 : beko.EC == 1.0f ? 1 : 2;

    // Record Nr.4.1 and the coefficient lines of a special concrete.
    if (beko.BN < 0.0f) {
        if (KDIN <= 1) {
            if (!read(s, "(8F10.0)",
                      {&sobe.FCK, &sobe.FCM, &sobe.ECM, &sobe.HOZ, &sobe.VA, &sobe.VB, &sobe.VC,
                       &sobe.VS},
                      kSpecial))
                return;
            special_line = data_file(s).position() - 1;
        } else if (KDIN == 3) {
            if (!read(s, "(5F10.0)", {&sobe.FCK, &sobe.FCM, &sobe.ECM, &sobe.HOZ, &sobe.VS},
                      kSpecial))
                return;
            special_line = data_file(s).position() - 1;
            sobe.VA = 0.0f;
            sobe.VB = 0.0f;
            sobe.VC = 0.0f;
        }
        if (sobe.VS != 0.0f) {
            if (!read(s, "(4F20.0)", {&sobe.AA(1), &sobe.AA(2), &sobe.AA(3), &sobe.AA(4)},
                      kCoefficients))
                return;
            if (!read(s, "(4F20.0)", {&sobe.BB(1), &sobe.BB(2), &sobe.BB(3), &sobe.BB(4)},
                      kCoefficients))
                return;
        }
    }

    // Record Nr.4.2: steel fibres.
    if (KDIN == 3 && !read(s, "(10F5.0)",
                           {&fasr.FLK, &uhfb.ALFV, &uhfb.ALFT, &fasr.ALFACF, &fasr.GAMACF,
                            &fasr.FKAP, &fasr.BETA, &uhfb.ETAF, &uhfb.FCMN, &uhfb.WU},
                           kFibres))
        return;

    // Record Nr.4.3: creep data, read to stay in step with the file.
    if (PHIEFF < 0.0f) {
        std::string ZK;
        if (KDIN <= 1) {
            fields::Targets t{&ZK, &krza.RH, &krza.TEND};
            for (int i = 1; i <= 5; ++i) {
                t.emplace_back(&krza.TC(i));
                t.emplace_back(&krza.DTC(i));
            }
            t.emplace_back(&krza.K1);
            t.emplace_back(&krza.K2);
            if (!read(s, "(A1,F9.0,F10.0,10F5.0,2I5)", t, kCreep)) return;
            krza.ZK = ZK;
        } else if (KDIN == 3) {
            if (!read(s, "(A1,F9.0,F10.0,4F5.0)",
                      {&ZK, &krza.RH, &krza.TEND, &krza.TC(1), &krza.DTC(1), &krza.TC(2),
                       &krza.DTC(2)},
                      kCreep))
                return;
            krza.ZK = ZK;
            for (int i = 3; i <= 5; ++i) {
                krza.TC(i) = 0.0f;
                krza.DTC(i) = 0.0f;
            }
            krza.K1 = 1;
            krza.K2 = 2;
        }
        PHIEFF = 0.0f;
        KPHI = 1;
    }

    // Record Nr.5: edge strains; record Nr.6: safety factors.
    if (!read(s, "(8F10.0)",
              {&dehn.ES2U, &dehn.EC2, &dehn.EC2U, &dehn.ES1U, &dehn.EC1, &dehn.EC1U, &dehn.ECT},
              kStrains))
        return;
    if (!read(s, "(8F10.0)",
              {&sich.SFBU, &sich.SFBV, &sich.SFSU, &sich.SFSV, &sich.SFVU, &sich.SFVV, &sich.SFR,
               &sich.SFRS},
              kFactors))
        return;
    const std::size_t factors_line = data_file(s).position() - 1;

    int KSTW = itrunc(std::fabs(steu.STW));
    if (beko.ALFAE == 0.0f) beko.ALFAE = 1.0f;
    beko.ALFAD = FBP == 0.0f ? 0.85f : FBP;
    float ALFAR = 0.0f;
    float ALFAER = 0.0f;
    if (sich.SFR > 1.0f) {
        ALFAER = sich.SFBV > 0.0f ? sich.SFBV : 0.85f;
        ALFAR = sich.SFBU != 0.0f ? sich.SFBU : 0.85f;
    }

    // Class dispatch.
    float A0 = 0.0f;
    s.law_undefined = false;
    if (beko.BN < 0.0f) {
        for (int i = 1; i <= 7; ++i) beko.EPSSOB(i) = dehn.real(i);
        Text<4> ICK;
        NUM_TO_STR(itrunc(sobe.FCK), ICK);
        std::string KUNAME = "C" + ICK.str();
        KUNAME.erase(KUNAME.find_last_not_of(' ') + 1);
        LEGBKL = "Festigkeitsklasse " + KUNAME;
        if (KDIN <= 1) {
            BEKO_S(s, beko.BN, beko.GAMACS, beko.EC, A0, beko.ALFAE, PHIEFF, ALFAR, beko.ALFAD,
                   ALFAER, FLA, X1, Y1, PHI, D1, D2, F, P, ICOL, IROW, DUMY, KZW, NZW, XZW, EMT,
                   EMS, KDIN, KSTW, XZZ, YZZ, NXV, DINPLO, IZ);
        } else if (KDIN == 3) {
            BEKO_U(s, beko.EC, PHIEFF, beko.GAMACS, XZZ, YZZ, NXV, DINPLO, IZ);
        }
    } else {
        int NAUS = 0;
        BEKLASSE(s, beko.BN, NAUS, KDIN, DINPLO, LEGBKL);
        if (NAUS == -100) {
            const auto line =
                fields::write("(/,'  ****>> Abbruch UP BEKLASSE - Betonklasse falsch <<****')");
            s.units.write(s.einaus.NDA, line);
            s.units.close(s.einaus.NDA);
            s.units.write(s.einaus.KRW, line);
            SCROLL();
            flag_input_error(s);
            return;
        }
        if (KDIN == 3 || (KDIN == 2 && DINPLO == 7)) {
            UHFB(s, beko.EC, PHIEFF, beko.GAMACS);
            sobe.VS = 1.0f;
            DINPLO = 7;
            for (int k = 2; k <= 4; ++k) {
                sobe.AA(k) = s.werk.A(k);
                sobe.BB(k) = s.werk.B(k);
            }
            // The linear laws in per mille.
            sobe.AA(1) = -0.001f * s.werk.A(1);
            sobe.BB(1) = -0.001f * s.werk.B(1);
            IZ = 1;
            s.werk.EB = s.einh.FKR * beko.EC * 1.0e5f;
            s.werk.GB = s.werk.EB / (2.0f * steu.QDZ + 2.0f);
            POLYNOM(s, XZZ, YZZ, NXV, IZ);
        } else {
            BEKOAP(s, beko.BN, s.dims.NV, beko.GAMACS, beko.EC, A0, beko.ALFAE, PHIEFF, ALFAR,
                   beko.ALFAD, ALFAER, FLA, X1, Y1, PHI, D1, D2, F, P, ICOL, IROW, DUMY, KZW, NZW,
                   XZW, EMT, EMS, KDIN, KSTW, XZZ, YZZ, NXV, IZ);
        }
    }

    // A record refused while the laws were formed ends the reading: no line of
    // the material report follows the refusal.
    if (s.einaus.KRW < 0) return;

    // A law that the factors of the file turn, or give a pole inside its strain
    // range, cannot be approximated: under the uniform safety factor its shape
    // comes from the factors of record Nr.6, else from the concrete line or the
    // special concrete's values. A modulus that a factor makes negative (alfa,E
    // below 0) is refused the same way. A modulus of exactly 0 stays the
    // deliberate run of section values only, in which no law takes part.
    if (s.einaus.KRW >= 0 && ((s.law_undefined && s.werk.EB != 0.0f) || s.werk.EB < 0.0f)) {
        const bool by_factors = s.law_undefined && !(s.werk.EB < 0.0f) && sich.SFR > 1.0f;
        const bool by_special = beko.BN < 0.0f && !(beko.ALFAE < 0.0f);
        const std::size_t line = by_factors   ? factors_line
                                 : by_special ? special_line
                                              : concrete_line;
        refuse_record(s, line, by_factors ? kFactors : by_special ? kSpecial : kConcrete);
        return;
    }

    // A value of the file whose derived values leave the single-precision range
    // is a faulty line of its record: the laws of the class (or of the special
    // concrete), the factors of the concrete line that scale them, the safety
    // factors that divide them.
    const float scale = law_scale(s.werk);
    if (s.einaus.KRW >= 0 && !std::isfinite(scale)) {
        report_faulty_line_at(s, data_file(s), beko.BN < 0.0f ? special_line : concrete_line,
                              chapter_message(s, beko.BN < 0.0f ? kSpecial : kConcrete),
                              kEchoPlain);
        return;
    }
    if (s.einaus.KRW >= 0 &&
        (!factor_in_range(FBP, scale, false) || !factor_in_range(beko.FFCM, scale, false) ||
         !factor_in_range(beko.ALFAE, scale, false))) {
        report_faulty_line_at(s, data_file(s), concrete_line, chapter_message(s, kConcrete),
                              kEchoPlain);
        return;
    }
    for (int i = 1; i <= 6 && s.einaus.KRW >= 0; ++i) {
        if (!factor_in_range(sich.real(i), scale, true)) {
            report_faulty_line_at(s, data_file(s), factors_line, chapter_message(s, kFactors),
                                  kEchoPlain);
            return;
        }
    }

    // Input echo.
    BQAUSG(s, NH, XB, YB, XBA, YBA);

    // Control values of the analysis program.
    if (steu.YJTV >= 0) {
        steu.FG0 = 0.0f;
    } else if (steu.FG0 <= 0.0f) {
        steu.FG0 = 1.0f;
    }
    steu.LU = steu.YJTV == 0 ? 1 : 0;
    if (steu.QDZ <= 0.0f) steu.QDZ = 0.2f;

    // Standard sequence: bars, tendons and their steel.
    float FFCM = beko.FFCM;
    if (std::fabs(beko.BN) >= 1000.0f) {
        if (FBP <= 0.0f) FBP = 0.85f;
        if (FFCM <= 0.0f) FFCM = 1.0f;
        const bool uniform = sich.SFR > 1.0f;
        const std::array<float, 6> defaults =
            uniform ? std::array<float, 6>{0.85f, 0.85f, 1.05f, 1.10f, 1.10f, 1.10f}
                    : std::array<float, 6>{1.5f, 1.5f, 1.15f, 1.15f, 1.15f, 1.15f};
        for (int i = 1; i <= 6; ++i)
            if (sich.real(i) <= 0.0f) sich.real(i) = defaults[static_cast<std::size_t>(i - 1)];
        if (uniform) {
            steu.STW = 1.0f;
        } else {
            sich.SFR = 1.0f;
        }
        if (steu.YJTV < 0 && steu.GBET <= 0.0f) steu.GBET = 2.5f * s.einh.FKR;
        if (steu.YJTV != 0) steu.LTO = 0;
        beko.FFCM = FFCM;
        D1045N(s, NH, NZ, beko.BN, FBP, FFCM, beko.GAMACS, KEC, beko.EC, A0, beko.ALFAE, PHIEFF, XF,
               YF, FE, DE, XFA, YFA, XFE, YFE, XV, YV, FV, ZV, XVM, YVM, FCSR, EF, BETF, BFU, EV,
               BETV, BVU, KDIN, KPHI);
        if (KDIN == 3 && s.einaus.KRW >= 0) FASERN(s);
    } else {
        KDIN = -1;
        sich.SFR = 1.0f;
        uhfb.FCMN = 0.0f;
        uhfb.F_CFTD = 0.0f;
        if (FBP <= 0.0f) FBP = 0.7f;
        for (int i = 1; i <= 6; ++i)
            if (sich.real(i) <= 0.0f) sich.real(i) = 1.0f;
        if (FFCM <= 0.0f) FFCM = FBP <= 0.8f ? 0.85f : 1.0f;
        if (steu.YJTV < 0 && steu.GBET <= 0.0f) steu.GBET = 2.5f * s.einh.FKR;
        if (steu.YJTV != 0) steu.LTO = 1;
        beko.FFCM = FFCM;
        D1045A(s, NH, NZ, beko.BN, FBP, FFCM, XF, YF, FE, DE, XFA, YFA, XFE, YFE, XV, YV, FV, ZV,
               XVM, YVM, EF, BETF, BFU, EV, BETV, BVU, KPHI);
    }
    if (s.einaus.KRW < 0) return;

    // The working modulus after the safety concept: a law that the factors scale
    // to the wrong sign gives a negative modulus, which no load case can use.
    if (s.werk.EB < 0.0f || !std::isfinite(s.werk.EB) || !std::isfinite(s.tbew.FCD)) {
        const bool uniform = sich.SFR > 1.0f;
        refuse_record(s, uniform ? factors_line : concrete_line, uniform ? kFactors : kConcrete);
        return;
    }

    // Record Nr.9: torsion reinforcement.
    read_torsion_reinforcement(s);
}
