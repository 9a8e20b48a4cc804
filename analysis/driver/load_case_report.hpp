// The result report of a load case: the section values and the load, the
// ultimate limit state, the limit moment, the deformation state, the two reports
// that end the example, and the stiffnesses. Each block follows the paging rule
// with the line counts that belong to its layout.
#pragma once

#include <string>

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Values of the calculation sequence that the blocks show: the factor of the
// global safety concept in force, the flag of a missed safety, and the angle
// tolerance as it stood before the iteration.
struct SequenceValues {
    float SFR = 1.0f;
    int KSFR = 0;
    float DIFWZ = 0.0f;
};

// ---------------------------------------------------------------- section values and load

void write_banner(AnalysisState& s);

// The gross-section values as ZUSTD1 left them in QUER and TVID, counted as 14
// lines; the caller makes room for them (14 lines) before ZUSTD1.
void write_gross_section(AnalysisState& s);

// The ideal-section values of BIEG; EF(1), EV(1) are the moduli of the first bar
// and tendon, shown as 0 when there are none.
void write_ideal_section(AnalysisState& s, Span1<const float> EF, Span1<const float> EV);

void write_explanation(AnalysisState& s);

// The load of load case KERL with the resulting moments; every load case after
// the first begins a new page.
void write_load(AnalysisState& s, int KERL);

// The outline has no area: the example is abandoned.
void write_outline_without_area(AnalysisState& s);
// The values of the strain state left the single-precision range: the load case
// is given up like an iteration that does not converge.
void write_results_not_computable(AnalysisState& s);

// ---------------------------------------------------------------- limit states

// Law texts of the headings; empty when the heading line is left out.
std::string ultimate_law_text(float SFR, int IKLS, float STW);
std::string deformation_law_text(float SFR, int IKLS, float STW);
std::string stiffness_law_text(float SFR, float STW);

void write_ultimate_block(AnalysisState& s, const SequenceValues& q);
void write_limit_moment_block(AnalysisState& s, const SequenceValues& q);
void write_deformation_block(AnalysisState& s, const SequenceValues& q);

// The two reports that end the example: an acting moment above the limit moment,
// and a service-state iteration that was broken off.
void write_moment_above_limit(AnalysisState& s);

// ---------------------------------------------------------------- stiffnesses

// Secant modulus of the concrete between the compressed edge RD and, when the
// section is compressed throughout (RZM < 0), the other edge RZM: law B when STW
// is 0, else law A.
float secant_modulus_ESEC(const rec::WERK& werk, float STW, float RD, float RZM);

// Heading of the stiffness section with the tangent-modulus heading; makes room
// for the whole section and counts it.
void write_stiffness_heading(AnalysisState& s, const SequenceValues& q);

// The stiffnesses of one BIEST run.
void write_stiffness_values(AnalysisState& s);

void write_secant_heading(AnalysisState& s);

// After the secant run: the secant modulus of the concrete and the tangent
// stiffnesses about the secant principal axes.
void write_secant_summary(AnalysisState& s);
