// The reader of records Nr.1 to Nr.9 of a data file of either target program:
// title, control numbers, outlines, materials, bars and tendons with their
// steel groups, and the torsion reinforcement. A faulty, truncated or
// out-of-range file is reported with its record and never taken as read.
#include "input/driver/reader.hpp"

#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/core/scroll.hpp"
#include "analysis/torsion/cage_geometry.hpp"
#include "input/core/dialogue.hpp"
#include "platform/fields.hpp"
#include "platform/units.hpp"

namespace {

// A message of the reader: its lines and the tail of its chapter line.
struct Key {
    std::vector<std::string> lines;
    std::string tail;
    int empty_lines = 1;
};

const Key E2{{" ***> Fehlerhafte Daten bei Zahlen NB,NF,NV,NH,NS,KEH,..."}, ",Nr.2          <***"};
const Key E3{{" ***> Fehlerhafte Koordinaten bei Betonquerschnitt"}, ",Nr.3       <***"};
const Key E3A{{" ***> Fehlerhafte Koordinaten bei Betonanfangsquerschnitt"},
              ",Nr.3,             <***"};
const Key E3M{{" ***> Fehlerhafte Koordinaten bei Betonmittelquerschnitt"},
              ",Nr.3            <***"};
const Key E4{{" ***> Fehlerhafte Kenndaten für Beton"}, ",Nr.4 <***"};
const Key E41{{" ***> Fehlerhafte Kenndaten für Sonderbeton"}, ",Nr.4.1  <***"};
const Key E41C{{" ***> Fehlerhafte Koeffizienten für Sonderbeton"}, ",Nr.4.1  <***"};
const Key E42{{" ***> Fehlerhafte Daten bei U H F B  Faserangaben"}, ",Nr.4.2  <***"};
const Key ECR{{" ***> Fehlerhafte Kenndaten bei Zahlen für Kriechen"}, ",Nr.4.2    <***"};
const Key E5{{" ***> Fehlerhafte Daten bei Randverzerrungen"}, ",Nr.5   <***"};
const Key E6{{" ***> Fehlerhafte Daten bei Sicherheitsbeiwerten"}, ",Nr.6     <***"};
const Key E7{{" ***> Fehlerhafte Koordinaten  oder Durchmesser", "      bei schlaffer Bewehrung"},
             ",Nr.7    <***"};
const Key E7A{{" ***> Fehlerhafte Koordinaten oder Durchmesser ",
               "bei schlaffer Bewehrung im Anfangsquerschnitt"},
              ",Nr.7       <***"};
const Key E7M{
    {" ***> Fehlerhafte Koordinaten bei", "      schlaffer Bewehrung im Mittelquerschnitt"},
    ",Nr.7      <***"};
const Key E8{{" ***> Fehlerhafte Koordinaten, Fläche oder Vorspannkraft",
              "      der vorgespannten Bewehrung"},
             ",Nr.8              <***"};
const Key E8V{{" ***> Fehlerhafte Eingabe der Spannkraftverlustes infolge C+S+R"},
              ",Nr.8              <***"};
const Key E9{{" ***> Fehlerhafte Daten bei Torsionsbewehrung"}, ",Nr.9   <***"};
const Key EG1{{" ***> Fehlerhafte Angabe bei der Anzahl der vorstehenden Bewehrung",
               "      Die Zahl muss eine INTEGER-Zahl sein !!!"},
              ", nach Nr.8                 <***"};
const Key EG2{{" ***> Fehlerhafte Eingabe von E-Modul, Fliess- und",
               "      Bruchspannung der vorstehenden Bewehrung"},
              ", nach Nr.8    <***"};
const Key EG3{{" ***> FEHLER bei unterschiedlicher E-MODUL EINGABE der BEWEHRUNGEN <***",
               "      Angabe der Stabnummern muss in aufsteigender Reihenfolge sein"},
              ", nach Nr.8",
              2};

// This reader's echo: no empty line before it, and a blank before the ">".
constexpr platform::EchoLayout kEchoReader{false, 1, 1};

platform::DataFile& data(InputState& s) {
    return s.units.data(s.einaus.NDE);
}

void message(InputState& s, const Key& k) {
    std::vector<std::string> out(static_cast<std::size_t>(k.empty_lines));
    out.insert(out.end(), k.lines.begin(), k.lines.end());
    out.push_back(
        fields::line("(6X,'siehe Eingabe-Beschreibung Kap.',I2,A)", {s.steu.KPNR, k.tail}));
    out.emplace_back();
    input::say_lines(s, out);
}

// What follows the message: the echo of the faulty line, or the notice of a
// file that ends before the record (then there is no line to echo).
void echo(InputState& s, platform::ReadStatus status) {
    if (status == platform::ReadStatus::End) {
        input::say_lines(s, {" Die Datendatei endet vorzeitig", ""});
    } else {
        input::say_lines(s, platform::faulty_line_echo(data(s), kEchoReader));
    }
}

// The ending of the reader's own keys: the data file is closed and abandoned.
void abandon(InputState& s) {
    s.units.close(s.einaus.NDE);
    SCROLL();
    input::say_lines(s, {"", " *** ABBRUCH wegen fehlerhafter Datendatei ***", ""});
    s.einaus.KRW = -std::abs(s.einaus.KRW);
}

// Reads one record of the reader; false after the reported failure.
bool read(InputState& s, const Key& k, std::string_view format, const fields::Targets& targets) {
    const platform::ReadResult r = platform::read_record(data(s), format, targets);
    if (r.status == platform::ReadStatus::Ok) return true;
    message(s, k);
    echo(s, r.status);
    abandon(s);
    return false;
}

fields::Targets pairs(Span1<float> X, Span1<float> Y, int n) {
    fields::Targets t;
    for (int I = 1; I <= n; ++I) {
        t.emplace_back(&X(I));
        t.emplace_back(&Y(I));
    }
    return t;
}

// The reinforcement cage of the mid-section outline for the preview: its
// polygon and point count in ALDI. The polygon moments it needs are scratch here.
void cage(InputState& s, Span1<float> XB, Span1<float> YB, Span1<float> XT, Span1<float> YT,
          Span1<float> XTT, Span1<float> YTT) {
    rec::QUER quer;
    TOB_KORB(s.dims, s.tbew, s.aldi, quer, s.console, XB, YB, XT, YT, XTT, YTT);
}

}  // namespace

void EMREAD(InputState& s, int NDD, int NANZ, Span1<int> NZ, Span1<float> EMOD, Span1<float> BETS,
            Span1<float> BETU, float PHIEFF) {
    platform::DataFile& f = data(s);
    auto fail = [&](const Key* k, platform::ReadStatus status) {
        if (k != nullptr) message(s, *k);
        echo(s, status);
        SCROLL();
        s.einaus.KRW = -std::abs(s.einaus.KRW);
    };
    int J = 1;
    int NA = 1;
    for (;;) {
        int end = 0;
        platform::ReadResult r = platform::read_record(f, "(I10)", {&end});
        if (r.status == platform::ReadStatus::Fault && J == 1 && PHIEFF < 0.0f) {
            // A file without the loss-factor line: that line was taken as the loss
            // factor, and the group value line meets the integer field. Two lines back
            // stands the first group end number.
            f.back(2);
            r = platform::read_record(f, "(I10)", {&end});
            if (r.status != platform::ReadStatus::Ok) {
                fail(nullptr, r.status);
                return;
            }
        } else if (r.status != platform::ReadStatus::Ok) {
            fail(&EG1, r.status);
            return;
        }
        if (end <= 0 || end > NANZ) end = NANZ;
        if (end < NA) {
            fail(&EG3, platform::ReadStatus::Fault);
            return;
        }
        if (J > NDD) throw InternalError("steel groups beyond " + std::to_string(NDD));
        const platform::ReadResult v =
            platform::read_record(f, "(3F10.0)", {&EMOD(J), &BETS(J), &BETU(J)});
        if (v.status != platform::ReadStatus::Ok) {
            fail(&EG2, v.status);
            return;
        }
        NZ(J) = end;
        NA = end + 1;
        ++J;
        if (end >= NANZ) return;
    }
}

void EINDAT(InputState& s, int& NH, Span1<float> XB, Span1<float> YB, Span1<float> XBA,
            Span1<float> YBA, Span1<float> XF, Span1<float> YF, Span1<float> DE, Span1<float> XFA,
            Span1<float> YFA, Span1<int> NN, Span1<float> EF, Span1<float> BETF, Span1<float> BFU,
            Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV, float& FCSR,
            Span1<int> NZ, Span1<float> EV, Span1<float> BETV, Span1<float> BVU, Span1<float> XT,
            Span1<float> YT, Span1<float> XTT, Span1<float> YTT, Text<75>& PROJ, float& BN,
            float& EC, float& PHIEFF, float& ALFE, int& KDIN) {
    rec::DIMS& dims = s.dims;
    rec::STEU& st = s.steu;
    rec::TBEW& tb = s.tbew;
    platform::DataFile& f = data(s);

    // Record Nr.1. An empty file has no record Nr.2.
    const std::string* title = f.next();
    if (title == nullptr) {
        message(s, E2);
        echo(s, platform::ReadStatus::End);
        abandon(s);
        return;
    }
    PROJ = *title;

    // Record Nr.2; counts and shapes that no section can have are refused here.
    int NS = 0;
    if (!read(s, E2, "(4I10,2I5,I10,2I5,2F5.0)",
              {&dims.NB, &dims.NF, &dims.NV, &NH, &NS, &s.einh.KEH, &tb.NTOB, &st.LWGS, &st.LTAB,
               &st.STKR, &st.FKMZ})) {
        return;
    }
    if (dims.NB < 3 || dims.NF < 0 || dims.NV < 0 || (NH != 0 && NH != 1)) {
        message(s, E2);
        echo(s, platform::ReadStatus::Fault);
        abandon(s);
        return;
    }
    // The steel groups that follow belong to these counts; the editors may
    // change NF and NV before the material step.
    s.bars_read = dims.NF;
    s.tendons_read = dims.NV;

    input::say_lines(
        s,
        {"", "", std::string(17, ' ') + "* Angaben zum Plotten des Querschnitts *",
         std::string(17, ' ') + std::string(40, '*'), "",
         fields::line("(11X,'Anzahl der Eckpunkte des Betonquerschnitts  NB =',I3)", {dims.NB}),
         fields::line("(11X,'Anzahl der NICHT vorgesp. Bewehrungsstäbe   NF =',I3)", {dims.NF}),
         fields::line("(11X,'Anzahl der vorgespannten  Bewehrungsstäbe   NV =',I3)", {dims.NV})});
    SCROLL();

    // One slot of the outline arrays holds the closing corner.
    if (dims.NB + 1 > dims.NBD || dims.NF > dims.NFD || dims.NV > dims.NVD) {
        input::say_lines(
            s, {"", "", "      *** DIMENSIONIERUNG ZU KLEIN ***", "",
                fields::line("(6X,'NBD =',I3,'  muss größer gleich (NB+1)=',I3,'+1 sein !!!')",
                             {dims.NBD, dims.NB}),
                fields::line("(6X,'NFD =',I3,'  muss größer gleich  NF   =',I3,'   sein !!!')",
                             {dims.NFD, dims.NF}),
                fields::line("(6X,'NVD =',I3,'  muss größer gleich  NV   =',I3,'   sein !!!')",
                             {dims.NVD, dims.NV}),
                ""});
        s.units.close(s.einaus.NDE);
        SCROLL();
        input::say_lines(s, {"", " *** ABBRUCH wegen Dimensionierungsfehler ***", ""});
        s.einaus.KRW = -std::abs(s.einaus.KRW);
        return;
    }

    // Record Nr.3, four corners a line.
    if (NH == 0) {
        if (!read(s, E3, "(8F10.0)", pairs(XBA, YBA, dims.NB))) return;
        for (int I = 1; I <= dims.NB; ++I) {
            XB(I) = XBA(I);
            YB(I) = YBA(I);
        }
    } else {
        if (!read(s, E3A, "(8F10.0)", pairs(XBA, YBA, dims.NB))) return;
        if (!read(s, E3M, "(8F10.0)", pairs(XB, YB, dims.NB))) return;
    }

    // Record Nr.4 and the class test.
    if (!read(s, E4, "(F10.0,I2,F8.0,F10.0,6F5.0,2F10.0)",
              {&BN, &KDIN, &st.QDZ, &st.ALFA(), &EC, &st.STW, &PHIEFF, &s.sich.ERED, &ALFE,
               &st.ALFM(), &st.GBET, &st.FG0})) {
        return;
    }
    if (BN == 0.0f) {
        input::say_lines(s, {"", " ** ABBRUCH: Betonfestigkeitsklasse fehlt **", ""});
        s.einaus.KRW = -std::abs(s.einaus.KRW);
        return;
    }

    // Special concrete, chosen by the standard code as the writer writes it.
    rec::SOBE& so = s.sobe;
    if (BN < 0.0f) {
        bool line = true;
        if (KDIN >= -1 && KDIN <= 1) {
            if (!read(s, E41, "(8F10.0)",
                      {&so.FCK, &so.FCM, &so.ECM, &so.HOZ, &so.VA, &so.VB, &so.VC, &so.VS})) {
                return;
            }
        } else if (KDIN == 3) {
            if (!read(s, E41, "(8F10.0)", {&so.FCK, &so.FCM, &so.ECM, &so.HOZ, &so.VS})) return;
        } else {
            // No law routine for this code: no line was written for it.
            so.VS = 0.0f;
            line = false;
        }
        if (line && so.VS != 0.0f) {
            if (!read(s, E41C, "(4F20.0)", {&so.AA(1), &so.AA(2), &so.AA(3), &so.AA(4)})) return;
            if (!read(s, E41C, "(4F20.0)", {&so.BB(1), &so.BB(2), &so.BB(3), &so.BB(4)})) return;
        }
    }

    // Steel fibres of high-performance concrete.
    if (KDIN == 3) {
        if (!read(s, E42, "(10F5.0)",
                  {&s.fasr.FLK, &s.uhfb.ALFV, &s.uhfb.ALFT, &s.fasr.ALFACF, &s.fasr.GAMACF,
                   &s.fasr.FKAP, &s.fasr.BETA, &s.uhfb.ETAF, &s.uhfb.FCMN, &s.uhfb.WU})) {
            return;
        }
    }

    // Creep.
    rec::KRZA& k = s.krza;
    if (PHIEFF < 0.0f && KDIN != 2) {
        std::string ZK = k.ZK.str();
        fields::Targets t = {&ZK, &k.RH, &k.TEND};
        for (int I = 1; I <= 5; ++I) {
            t.emplace_back(&k.TC(I));
            t.emplace_back(&k.DTC(I));
        }
        t.emplace_back(&k.K1);
        t.emplace_back(&k.K2);
        const bool ok = read(s, ECR, "(A1,F9.0,F10.0,10F5.0,2I5)", t);
        k.ZK = ZK;
        if (!ok) return;
    } else if (PHIEFF >= 0.0f) {
        k.ZK = " ";
        k.RH = 0.0f;
        k.TEND = 0.0f;
        k.TC.fill(0.0f);
        k.DTC.fill(0.0f);
        k.K1 = 0;
        k.K2 = 0;
        FCSR = 0.0f;
    }

    // Records Nr.5 and Nr.6.
    rec::DEHN& d = s.dehn;
    if (!read(s, E5, "(8F10.0)", {&d.ES2U, &d.EC2, &d.EC2U, &d.ES1U, &d.EC1, &d.EC1U, &d.ECT})) {
        return;
    }
    rec::SICH& si = s.sich;
    if (!read(s, E6, "(8F10.0)",
              {&si.SFBU, &si.SFBV, &si.SFSU, &si.SFSV, &si.SFVU, &si.SFVV, &si.SFR})) {
        return;
    }

    // Force units: new-standard data in MN or kN; Mp only for old classes above 100.
    int& KEH = s.einh.KEH;
    const float ABN = std::abs(BN);
    if (ABN >= 1000.0f) {
        if (KEH != 2) KEH = 1;
    } else if (KEH == 0 && ABN <= 100.0f) {
        KEH = 1;
    }
    if (KEH < 0 || KEH > 2) {
        message(s, E2);
        abandon(s);
        return;
    }
    const float FAKT[3] = {1.0f, 0.01f, 10.0f};
    const char* const KRAFT[3] = {"Mp", "MN", "kN"};
    s.einh.FKR = FAKT[KEH];
    s.einh.NDK = KRAFT[KEH];

    // Bars and their steel groups.
    if (dims.NF > 0) {
        fields::Targets t;
        if (NH == 0) {
            for (int I = 1; I <= dims.NF; ++I) {
                t.emplace_back(&XF(I));
                t.emplace_back(&YF(I));
                t.emplace_back(&DE(I));
            }
            if (!read(s, E7, "(6F10.0)", t)) return;
            for (int I = 1; I <= dims.NF; ++I) {
                XFA(I) = XF(I);
                YFA(I) = YF(I);
            }
        } else {
            for (int I = 1; I <= dims.NF; ++I) {
                t.emplace_back(&XFA(I));
                t.emplace_back(&YFA(I));
                t.emplace_back(&DE(I));
            }
            if (!read(s, E7A, "(6F10.0)", t)) return;
            if (!read(s, E7M, "(8F10.0)", pairs(XF, YF, dims.NF))) return;
        }
        EMREAD(s, dims.NFD, dims.NF, NN, EF, BETF, BFU, 0.0f);
        if (s.einaus.KRW < 0) return;
    }

    // Tendons, the loss factor and their steel groups.
    if (dims.NV > 0) {
        fields::Targets t;
        for (int I = 1; I <= dims.NV; ++I) {
            t.emplace_back(&XV(I));
            t.emplace_back(&YV(I));
            t.emplace_back(&FV(I));
            t.emplace_back(&ZV(I));
        }
        if (!read(s, E8, "(8F10.0)", t)) return;
        if (PHIEFF < 0.0f) {
            if (!read(s, E8V, "(F10.0)", {&FCSR})) return;
            // Older files have no loss-factor line: the line read is then the
            // first group end number (no decimal point, and group values follow),
            // read again by the steel groups, as the analysis program reads it.
            platform::DataFile& f = data(s);
            f.back(1);
            const std::string taken = *f.next();
            const std::string* after = f.next();
            int group_end = 0;
            if (after) f.back(1);
            if (after && taken.substr(0, 10).find('.') == std::string::npos &&
                fields::read_line(*after, "(I10)", {&group_end}) < 0) {
                FCSR = 0.0f;
                f.back(1);
            }
        }
        EMREAD(s, dims.NVD, dims.NV, NZ, EV, BETV, BVU, PHIEFF);
        if (s.einaus.KRW < 0) return;
    }

    // Torsion reinforcement.
    if (tb.NTOB == 0) return;
    if (tb.NTOB > 0) {
        if (!read(s, E9, "(8F10.0)",
                  {&tb.DB(1), &tb.SW(1), &tb.DL(1), &tb.SL(1), &tb.CNOM(), &tb.EMB(), &tb.FYK()})) {
            return;
        }
        if (tb.NTOB == 1) {
            for (int Z = 2; Z <= 3; ++Z) {
                tb.DB(Z) = tb.DB(1);
                tb.SW(Z) = tb.SW(1);
                tb.DL(Z) = tb.DL(1);
                tb.SL(Z) = tb.SL(1);
            }
        } else if (!read(s, E9, "(8F10.0)",
                         {&tb.DB(2), &tb.SW(2), &tb.DL(2), &tb.SL(2), &tb.DB(3), &tb.SW(3),
                          &tb.DL(3), &tb.SL(3)})) {
            return;
        }
    }
    cage(s, XB, YB, XT, YT, XTT, YTT);
}
