// Page header, paging rule, header date and the page-header file.
#include "analysis/core/paging.hpp"

#include <cstdlib>
#include <optional>
#include <utility>
#include <variant>

#include "platform/fields.hpp"

void SEITNR(AnalysisState& s) {
    rec::EINAUS& e = s.einaus;
    const rec::TEXT& t = s.text;
    if (std::abs(e.NDA) == std::abs(e.KRW)) return;

    // A page with lines on it is closed by the page-break record; the first header
    // of a file (KSU = 0) and of an example's numbering (NRS = 0) get none. A
    // negative counter means unnumbered pages; it still counts them, downwards.
    // Lines written before the first header of an example (a message of the
    // material reading, say) stand on its page and count there; only when they
    // leave no room for the header does a page-break record come first.
    ReportPages& pages = s.pages;
    const bool page_break = e.KSU != 0 && (e.NRS != 0 || pages.lines_on_page + 7 > e.KSGR);
    const int lines_before = page_break || e.KSU == 0 ? 0 : pages.lines_on_page;
    const bool numbered = e.NRS >= 0;
    if (numbered) {
        ++e.NRS;
    } else if (e.KSU != 0) {
        --e.NRS;
    }

    // The header's seven lines are counted as one setting, below.
    s.pages.header = true;
    struct HeaderEnd {
        ReportPages& p;
        ~HeaderEnd() { p.header = false; }
    } header_end{s.pages};

    // After the page-break record the first header line stands one column further left.
    if (page_break) s.units.page_break(e.NDA);
    if (numbered) {
        s.units.write(e.NDA,
                      fields::line(page_break ? "(5X,A56,3X,'SEITE',I6)" : "(6X,A56,3X,'SEITE',I6)",
                                   {t.ZK1.str(), e.NRS}));
    } else {
        s.units.write(e.NDA,
                      fields::line(page_break ? "(5X,A56,3X,'SEITE')" : "(6X,A56,3X,'SEITE')",
                                   {t.ZK1.str()}));
    }
    s.units.write(e.NDA, fields::line("(6X,A56,3X,'DATUM ',A10)", {t.ZK2.str(), t.KDATUM.str()}));
    s.units.write(e.NDA, fields::line("(6X,A56,3X,'ZEIT   ',A8)", {t.PNAM.str(), t.KZEIT.str()}));
    s.units.write(e.NDA, fields::line("(6X,A56)", {t.VERS.str()}));
    s.units.write(e.NDA, "");
    s.units.write(e.NDA, fields::line("(6X,A75)", {t.PROJ.str()}));
    s.units.write(e.NDA, "");
    e.KSU = 7 + lines_before;
    pages.lines_on_page = e.KSU;
}

void DATUM(Text<10>& ZIFDAT, const platform::Clock& clock) {
    const platform::LocalTime now = clock.now();
    std::string date = fields::line("(I2,'.',I2,'.',I4)", {now.day, now.month, now.year});
    // Leading zeros for day and month below 10.
    for (char& c : date)
        if (c == ' ') c = '0';
    ZIFDAT = date;
}

void page_test(AnalysisState& s, int n, const std::vector<std::string>& heading) {
    rec::EINAUS& e = s.einaus;
    // Lines held to be written later are paged where they are written.
    if (s.units.holding(e.NDA)) {
        s.units.hold_page_test(e.NDA, n, heading);
        return;
    }
    if (e.KSU + n <= e.KSGR) return;
    SEITNR(s);
    // The screen has no pages, and no heading repeated on them.
    if (std::abs(e.NDA) != std::abs(e.KRW)) s.units.write(e.NDA, heading);
}

void page_count(AnalysisState&, int) {}

void write_block(AnalysisState& s, int n_test, const std::vector<std::string>& lines, int) {
    page_test(s, n_test);
    s.units.write(s.einaus.NDA, lines);
}

void ReportPages::check_finite() {
    // A number without a finite value formatted since the last line went into
    // this line (or into lines formatted and never written, before it).
    const unsigned long tally = fields::non_finite_written();
    if (tally != non_finite_seen) {
        non_finite_seen = tally;
        throw NonFiniteResult{};
    }
}

void ReportPages::before_line(int unit) {
    // The page header formats no result: its lines neither hold nor take the
    // count of the block they stand above, which is formatted before its first
    // line begins the page.
    if (header) return;
    rec::EINAUS& e = s->einaus;
    const bool report = std::abs(unit) == std::abs(e.NDA);
    // The console shows results too (the summary of a load case in file output),
    // and the same rule holds there.
    if (!report && std::abs(unit) != std::abs(e.KRW)) return;
    check_finite();
    if (!report) return;
    // A line that would run past the page length begins a new page; a page that
    // holds only its header takes the line whatever the page length.
    if (e.KSU + 1 > e.KSGR && e.KSU > 7) SEITNR(*s);
    // KSU is 0 only before the first line of an example's report.
    if (e.KSU == 0) lines_on_page = 0;
    ++e.KSU;
    ++lines_on_page;
}

void ReportPages::before_held_line(int) {
    // A held line is checked where it is formatted, as a line written at once
    // would be: it is never held with a number that has no value, and what was
    // held before it can still be written.
    check_finite();
}

void ReportPages::new_load_case() {
    non_finite_seen = fields::non_finite_written();
}

void ReportPages::forget_unwritten() {
    non_finite_seen = fields::non_finite_written();
}

void ReportPages::new_report() {
    non_finite_seen = fields::non_finite_written();
    lines_on_page = 0;
}

void write_block(AnalysisState& s, int n, const std::vector<std::string>& lines) {
    write_block(s, n, lines, n);
}

void write_held(AnalysisState& s, platform::HeldReport& held) {
    // Taken out first: a line that cannot be written ends the load case, and
    // what was held is then written no more.
    const platform::HeldReport report = std::move(held);
    held.clear();
    for (const auto& r : report) {
        if (const auto* test = std::get_if<platform::HeldPageTest>(&r)) {
            page_test(s, test->lines, test->heading);
        } else {
            s.units.write(s.einaus.NDA, std::get<std::string>(r));
        }
    }
}

bool read_page_header(rec::TEXT& text, const std::string& folder,
                      std::optional<platform::FileId>* read) {
    const std::optional<std::string> path =
        platform::find_file((folder.empty() ? std::string(".") : folder) + "/SEITENKOPF.TXT");
    if (!path) return false;
    platform::DataFile file;
    if (!file.open(*path)) return false;
    if (read) *read = file.id();
    file.next();  // free text
    if (const std::string* line = file.next()) text.ZK1 = *line;
    if (const std::string* line = file.next()) text.ZK2 = *line;
    file.close();
    return true;
}
