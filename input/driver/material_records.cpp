// Records Nr.4 to Nr.6 as the data files hold them.
#include "input/driver/material_records.hpp"

#include <cmath>
#include <string>

namespace {

// The modulus source of record Nr.4 in five columns: whole values without
// decimals, others with as many decimals as the columns hold.
std::string ec_form(float EC) {
    if (EC == std::trunc(EC)) return "F5.0";
    const float a = std::fabs(EC);
    if (a < 10.0f) return "F5.2";
    if (a < 100.0f) return "F5.1";
    return "F5.0";
}

}  // namespace

std::vector<input::DataRecord> material_records(const InputState& s, float BN, int KDIN, float EC,
                                                float PHIEFF, float ALFE) {
    using input::DataRecord;
    std::vector<DataRecord> out;
    rec::STEU steu = s.steu;  // the input program's names of the concrete factors
    const rec::SOBE& so = s.sobe;

    // Nr.4: the creep coefficient with decimals only when positive, the dead
    // load with five decimals unless in kN.
    const std::string format = "(F10.0,I2,F8.2,F10.2," + ec_form(EC) + ",F5.0," +
                               (PHIEFF > 0.0f ? "F5.2" : "F5.0") + ",F5.0,2F5.2," +
                               (s.einh.KEH == 2 ? "F10.2" : "F10.5") + ",F10.2)";
    out.push_back({"Nr.4",
                   format,
                   {BN, KDIN, steu.QDZ, steu.ALFA(), EC, steu.STW, PHIEFF, s.sich.ERED, ALFE,
                    steu.ALFM(), steu.GBET, steu.FG0}});

    // Nr.4.1 in the layout the readers choose by the standard code.
    if (BN < 0.0f && (KDIN == -1 || KDIN == 0 || KDIN == 1 || KDIN == 3)) {
        if (KDIN == 3) {
            out.push_back(
                {"Nr.4.1", "(2F10.0,F10.3,2F10.1)", {so.FCK, so.FCM, so.ECM, so.HOZ, so.VS}});
        } else if (KDIN == 0 && BN <= -1000.0f) {
            out.push_back({"Nr.4.1",
                           "(2F10.0,F10.3,F10.1,30X,F10.1)",
                           {so.FCK, so.FCM, so.ECM, so.HOZ, so.VS}});
        } else if (KDIN == 1 && BN <= -1000.0f) {
            out.push_back({"Nr.4.1",
                           "(2F10.0,F10.3,2F10.2,20X,F10.1)",
                           {so.FCK, so.FCM, so.ECM, so.HOZ, so.VA, so.VS}});
        } else {
            out.push_back({"Nr.4.1",
                           "(2F10.0,F10.3,F10.1,3F10.6,F10.1)",
                           {so.FCK, so.FCM, so.ECM, so.HOZ, so.VA, so.VB, so.VC, so.VS}});
        }
        if (so.VS != 0.0f) {
            out.push_back({"Nr.4.1", "(1P,4E20.10)", {so.AA(1), so.AA(2), so.AA(3), so.AA(4)}});
            out.push_back({"Nr.4.1", "(1P,4E20.10)", {so.BB(1), so.BB(2), so.BB(3), so.BB(4)}});
        }
    }

    // Nr.4.2, steel fibres.
    if (KDIN == 3) {
        const rec::FASR& fa = s.fasr;
        const rec::UHFB& uh = s.uhfb;
        out.push_back({"Nr.4.2",
                       "(F5.1,9F5.2)",
                       {fa.FLK, uh.ALFV, uh.ALFT, fa.ALFACF, fa.GAMACF, fa.FKAP, fa.BETA, uh.ETAF,
                        uh.FCMN, uh.WU}});
    }

    // Nr.4.3, creep: two intervals for high-performance concrete, else five.
    if (PHIEFF < 0.0f && KDIN != 2) {
        const rec::KRZA& k = s.krza;
        if (KDIN == 3) {
            out.push_back({"Nr.4.3",
                           "(A1,F9.0,F10.0,2(2F5.0))",
                           {k.ZK.str(), k.RH, k.TEND, k.TC(1), k.DTC(1), k.TC(2), k.DTC(2)}});
        } else {
            fields::Values v = {k.ZK.str(), k.RH, k.TEND};
            for (int i = 1; i <= 5; ++i) {
                v.emplace_back(k.TC(i));
                v.emplace_back(k.DTC(i));
            }
            v.emplace_back(k.K1);
            v.emplace_back(k.K2);
            out.push_back({"Nr.4.3", "(A1,F9.0,F10.0,5(2F5.0),2I5)", v});
        }
    }

    // Nr.5, edge strains; the empty line when all are zero.
    const rec::DEHN& d = s.dehn;
    if (d.ES2U != 0.0f || d.EC2 != 0.0f || d.EC2U != 0.0f || d.ES1U != 0.0f || d.EC1 != 0.0f ||
        d.EC1U != 0.0f || d.ECT != 0.0f) {
        out.push_back({"Nr.5", "(7F10.5)", {d.ES2U, d.EC2, d.EC2U, d.ES1U, d.EC1, d.EC1U, d.ECT}});
    } else {
        out.push_back(input::empty_record("Nr.5"));
    }

    // Nr.6, partial safety factors, or the uniform factor alone.
    const rec::SICH& f = s.sich;
    if (f.SFBU != 0.0f || f.SFBV != 0.0f || f.SFSU != 0.0f || f.SFSV != 0.0f || f.SFVU != 0.0f ||
        f.SFVV != 0.0f) {
        out.push_back(
            {"Nr.6", "(7F10.5)", {f.SFBU, f.SFBV, f.SFSU, f.SFSV, f.SFVU, f.SFVV, f.SFR}});
    } else if (f.SFR != 0.0f) {
        out.push_back({"Nr.6", "(60X,F10.3)", {f.SFR}});
    } else {
        out.push_back(input::empty_record("Nr.6"));
    }
    return out;
}
