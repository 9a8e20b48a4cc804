// The main routine of the analysis program: start-up, the example dialogue with
// the search for the data file, the reading, the first plots, the loop over the
// load cases, the recovery from a failed example and the end of the program.
#include "analysis/driver/mirelo.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/core/paging.hpp"
#include "analysis/core/record_io.hpp"
#include "analysis/core/run_arrays.hpp"
#include "analysis/core/scroll.hpp"
#include "analysis/driver/console_summary.hpp"
#include "analysis/driver/datein.hpp"
#include "analysis/driver/lauf.hpp"
#include "analysis/driver/load_case_report.hpp"
#include "analysis/driver/pruef1.hpp"
#include "analysis/driver/repeated_corners.hpp"
#include "analysis/driver/result_frame.hpp"
#include "analysis/equilibrium/iteration_rules.hpp"
#include "analysis/equilibrium/polygon_moments.hpp"
#include "analysis/materials/material_reset.hpp"
#include "analysis/plots/control_window.hpp"
#include "analysis/plots/section_plot.hpp"
#include "analysis/plots/stress_strain_plot.hpp"
#include "analysis/plots/window_layout.hpp"
#include "platform/errors.hpp"
#include "platform/exit_status.hpp"
#include "platform/fields.hpp"
#include "platform/files.hpp"
#include "platform/numeric.hpp"
#include "platform/output_files.hpp"
#include "platform/text.hpp"

namespace {

// The arrays of the run, owned here and passed down member by member.
struct RunArrays {
    SectionArrays sec;
    WorkPolygons work;
    LawCurves laws;
    PlotBuffers plot;
    FitWorkspace fit;
};

// How an example ends: finished by the user, abandoned after an error, started
// again without the question for another example, or the end of the program.
enum class ExampleEnd { Finished, Failed, Restart, ProgramEnd };

// Values kept for the whole run and the working values of the current example.
struct Run {
    Run(AnalysisState& state, ResultPlotHook plot)
        : s(state), a(std::make_unique<RunArrays>()), result_plot_hook(std::move(plot)) {}
    AnalysisState& s;
    std::unique_ptr<RunArrays> a;
    ResultPlotHook result_plot_hook;  // stands in for the result plot when set

    int KSGR_A = 66;    // lines per page at start
    int KPNR_A = 3;     // manual chapter quoted in the load-case messages
    int NRSA = 0;       // page counter reached by the previous example
    const int NWR = 4;  // unit of the result file
    const std::string EXTEIN = ".TVN";
    const std::string EXTAUS = ".ERG";
    const int NML = 32;  // longest full data-file name
    std::string PFAD;    // last path typed at the path prompt
    int ILP = 0;         // its trimmed length; 0: no path

    std::string DNAM;       // typed name, 32 characters
    std::string NAMEIN;     // full data-file name
    std::string NAMAUS;     // result-file name
    std::string data_path;  // the data file as found on disk
    int LNEU = 0;           // 0: load cases from the file; 1: typed on the screen
    int KERL = -1;          // load-case number
    int LTOP = 0;           // torsion class of the outline
    int DVK = 0;
    int KDIN = 0;
    int DINPLO = 0;
    Text<32> LEGBKL;
    int NRP = 0;
    float GAMV = 0.0f;
    bool result_lost = false;  // a result file could not be written: the program ends
    // The exit status: what the first failure of the run was, kDone without one.
    platform::ExitStatus status = platform::kDone;
    // A data-file name was not found and no data file has been read in its
    // place yet: ending the program now is the end of a refused data file.
    bool name_unresolved = false;
    // What the console showed while the data file was read and the first plots
    // drawn: a refused example writes it into its result file.
    std::vector<std::string> shown;
};

// Copies what the console shows during a step of the example into `shown`.
class ConsoleCopy {
public:
    explicit ConsoleCopy(Run& r) : r_(r) { r.s.units.copy_console(&r.shown); }
    ~ConsoleCopy() { r_.s.units.copy_console(nullptr); }
    ConsoleCopy(const ConsoleCopy&) = delete;
    ConsoleCopy& operator=(const ConsoleCopy&) = delete;

private:
    Run& r_;
};

// ---------------------------------------------------------------- dialogue helpers

void say(Run& r, std::string_view line) {
    r.s.units.write(r.s.einaus.KRW, line);
}

void say(Run& r, const std::vector<std::string>& lines) {
    r.s.units.write(r.s.einaus.KRW, lines);
}

// A prompt line: the answer follows it on the same line.
void ask(Run& r, std::string_view prompt) {
    r.s.console.prompt(prompt);
}

std::string answer(Run& r) {
    return r.s.console.read_line();
}

// The one-character answer: its first character, a blank for an empty line.
char first_char(const std::string& line) {
    return line.empty() ? ' ' : line[0];
}

// Trailing blanks cut off.
std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

int length(const std::string& text) {
    return platform::utf8_length(text);
}

bool starts_blank4(const std::string& text) {
    return platform::utf8_substr(text, 0, 4) == "    ";
}

// A number answer read under `format`; an answer that cannot be read as a number
// is asked again with the same prompt.
void read_numbers(Run& r, std::string_view prompt, std::string_view format,
                  const fields::Targets& targets) {
    for (;;) {
        ask(r, prompt);
        SCROLL();
        const std::string line = answer(r);
        if (fields::read_line(line, format, targets) >= 0) return;
        say(r, " Bitte neu eingeben");
    }
}

// A failure the exit status tells; the first of the run stands.
void failed(Run& r, platform::ExitStatus why) {
    if (r.status == platform::kDone) r.status = why;
}

bool file_output(const Run& r) {
    return std::abs(r.s.einaus.NDA) == r.NWR;
}

// The result file of the example could not be written (a full disc, a
// file-size limit): said on the console; the file under its name is left as it
// was, and the program ends with a failure status.
void result_file_lost(Run& r) {
    r.s.units.discard_result(r.NWR);
    say(r, "");
    say(r, " ***> Fehler beim Schreiben der Ergebnisdatei " + r.NAMAUS);
    say(r, " ***> Die Datei " + r.NAMAUS + " wird NICHT gespeichert !!");
    r.result_lost = true;
    failed(r, platform::kOutputLost);
}

// Closes the result file of the example and puts it in place; false after a
// failed write, which is reported.
bool close_result_file(Run& r) {
    if (!file_output(r)) return true;
    if (r.s.units.finish_result(r.NWR)) return true;
    result_file_lost(r);
    return false;
}

// A typed name as a path on disk: '\' becomes '/', relative names lie in the
// current directory of the run.
std::string on_disk(const Run& r, const std::string& name) {
    const std::string path = platform::typed_path(name);
    if (!path.empty() && path[0] == '/') return path;
    if (r.s.workdir.empty()) return path;
    return r.s.workdir + "/" + path;
}

// A data file found under the name: only an ordinary file (or a link to one)
// counts; a folder, a pipe or a device under that name is no data file.
std::optional<std::string> existing(const Run& r, const std::string& name) {
    std::optional<std::string> path = platform::find_file(on_disk(r, name));
    if (path && !platform::is_regular_file(*path)) path.reset();
    return path;
}

// The bounds of the run arrays: corners, compressed-zone corners, bars and
// tendons, and the work areas of the laws and the torsion.
void set_array_bounds(AnalysisState& s) {
    s.dims.NBD = 50;
    s.dims.NDD = 55;
    s.dims.NFD = 50;
    s.dims.NVD = 50;
    s.dimx.KU = 15;
    s.dimx.IODIM = 5;
    s.dimx.MMDIM = 10;
    s.dimx.NWDIM = 250;
}

// ---------------------------------------------------------------- start and end

void start_up(Run& r) {
    AnalysisState& s = r.s;
    INISET(s.test, s.mdinit, s.winset, *s.screen, 1);
    // The text window is the terminal: nothing to create.
    say(r, "");
    if (!s.workdir.empty()) {
        say(r, " aktuelles Directory : " + platform::utf8_substr(s.workdir, 0, 64));
    } else {
        say(r, " Ermittlung vom aktuellen Directory fehlgeschlagen !!");
    }
    set_array_bounds(s);
    s.dimx.NXDIM = 0;
    s.dimx.IZDIM = 0;
    s.dimx.MSDIM = 0;
    s.dimx.MPDIM = 0;
    s.text.KDATUM = "";
    s.text.KZEIT = "";
    s.steu.KPNR = 3;
    r.KPNR_A = 3;
    s.steu.YJTV = 0;
    r.KSGR_A = s.einaus.KSGR;
    r.ILP = 0;
    s.einaus.NRS = 0;
    // Answers read from a file: no result file or image may replace it.
    if (const std::optional<platform::FileId> answers = platform::standard_input_file())
        s.units.keep(*answers);
    std::optional<platform::FileId> header_file;
    if (read_page_header(s.text, s.workdir, &header_file)) {
        // Read in this run: no result file or image may replace it.
        if (header_file) s.units.keep(*header_file);
        say(r, "");
        say(r, " *****>> Kopfzeilen von Eingabedatei  SEITENKOPF.TXT  gelesen");
    }
}

void program_end(Run& r) {
    say(r, "");
    say(r, fields::line("(25X,'***** Ende des Programms *****')"));
    say(r, "");
    close_result_frame(r.s);
    r.s.units.close_all();
}

// The program end after an example whose result file may still be open (a
// faulty control or load line): the file is completed and closed first, and a
// failure to write it is reported.
void end_program(Run& r) {
    close_result_file(r);
    program_end(r);
}

// The question for another example; false ends the program.
bool another_example(Run& r) {
    say(r, " Soll ein weiteres Beispiel gerechnet werden?");
    say(r, " Ein beliebiges Zeichen bedeutet JA");
    ask(r, " <RETURN> heißt  PROGRAMM beenden!  :>");
    return first_char(answer(r)) != ' ';
}

// Error recovery: restores the unit numbers, reports the failure and closes the
// example's files and the result frame.
// Reads the records of the data set with DATEIN; false when a value of its
// input echo has no finite value.
bool read_data_set(Run& r) {
    AnalysisState& s = r.s;
    SectionArrays& a = r.a->sec;
    LawCurves& l = r.a->laws;
    FitWorkspace& fw = r.a->fit;
    try {
        DATEIN(s, r.DVK, a.NZ, a.XB, a.YB, a.XBA, a.YBA, a.XF, a.YF, a.FE, a.SIGE, a.XFZ, a.YFZ,
               a.XFA, a.YFA, a.XV, a.YV, a.FV, a.ZV, a.XVZ, a.YVZ, a.EF, a.BETF, a.BFU, a.EV,
               a.BETV, a.BVU, fw.FLA, fw.WX1, fw.WY1, fw.WPHI, fw.WD1, fw.WD2, fw.WF, fw.WP,
               fw.ICOL, fw.IROW, fw.WDUMY, fw.KZW, fw.NZW, fw.XZW, fw.EMT, fw.EMS, l.XZZ, l.YZZ,
               l.NXV, r.DINPLO, r.LEGBKL, l.IZ, r.KDIN);
    } catch (const NonFiniteResult&) {
        return false;
    }
    return true;
}

// A refused example's result file holds its refusal: the messages the console
// showed, so that it never takes the place of an earlier result empty.
void write_refusal(Run& r, const std::vector<std::string>& lines) {
    if (!file_output(r)) return;
    // The lines were checked as the console showed them; a number formatted
    // for a line never written is not theirs.
    r.s.pages.forget_unwritten();
    write_block(r.s, static_cast<int>(lines.size()), lines);
}

ExampleEnd recover(Run& r) {
    rec::EINAUS& e = r.s.einaus;
    const bool refused = e.KRW < 0;
    if (refused) {
        e.KRW = -e.KRW;
        say(r, " *** Fehlerhafte Datendatei *** ");
        failed(r, platform::kDataFileRefused);
    }
    if (e.NDA < 0) {
        e.NDA = -e.NDA;
        say(r, " *** Berechnungsabbruch; Eingabe überprüfen ***");
        say(r, "     siehe Programmausgabe für Einzelheiten");
        say(r, "");
    }
    if (refused) {
        std::vector<std::string> lines = std::move(r.shown);
        lines.emplace_back(" *** Fehlerhafte Datendatei *** ");
        write_refusal(r, lines);
    }
    r.shown.clear();
    r.s.units.close(e.NDE);
    const bool kept = close_result_file(r);
    close_result_frame(r.s);
    return kept ? ExampleEnd::Failed : ExampleEnd::ProgramEnd;
}

// A broken invariant in this example: reported, and the example abandoned.
void internal_failure(Run& r, const InternalError& x) {
    rec::EINAUS& e = r.s.einaus;
    e.KRW = std::abs(e.KRW);
    e.NDA = std::abs(e.NDA);
    const std::vector<std::string> lines = {
        "", std::string(" *** Interner Programmfehler: ") + x.what(),
        " *** Das Beispiel wird abgebrochen ***", ""};
    say(r, lines);
    write_refusal(r, lines);
    failed(r, platform::kInternalFailure);
    r.shown.clear();
    r.s.units.close(e.NDE);
    close_result_file(r);
    close_result_frame(r.s);
}

// End of an example after its last load case.
ExampleEnd finish_example(Run& r) {
    if (!close_result_file(r)) return ExampleEnd::ProgramEnd;
    say(r, "");
    say(r, fields::line("(' ENDE der Berechnungen für Datendatei : ',A32)",
                        {platform::fit_width(r.NAMEIN, 32)}));
    say(r, "");
    say(r, "");
    SCROLL();
    return ExampleEnd::Finished;
}

// ---------------------------------------------------------------- example start

void heading(Run& r) {
    say(r, fields::write("(/,12X,'GRENZZUSTAND DER TRAGFÄHIGKEIT UND QUERSCHNITTSWERTE',/,"
                         "14X,'FÜR BELIEBIG POLYGONARTIG BEGRENZTE QUERSCHNITTE',/,1X,A,/,"
                         "1X,75('='),/)",
                         {r.s.text.VERS.str()}));
}

// The settings of the result file: date, first page, lines per page.
void settings(Run& r) {
    AnalysisState& s = r.s;
    say(r, " Folgende Standard-Einstellungen werden verwendet:");
    say(r, " --> Ergebnisausgabe in eine Datei");
    say(r, " --> Seitennummerierung beginnt mit 1");
    say(r, fields::line("(' --> Seitenvorschub erfolgt nach',I4,' Zeilen')", {s.einaus.KSGR}));
    say(r, " --> aktuelles Datum aus dem Rechner");
    say(r, " Sollen diese Einstellungen geändert werden ?");
    ask(r, " Drücken der RETURN-Taste heisst NEIN ! >");
    SCROLL();
    if (first_char(answer(r)) == ' ') return;

    say(r, "");
    say(r, " Datum mit max. 10 Zeichen z.B. 01.09.1988 oder 01-SEPT-88 eingeben");
    say(r, " Bei <RETURN> wird das aktuelle Datum aus dem Rechner genommen");
    ask(r, " DATUM :>");
    s.text.KDATUM = answer(r);
    if (starts_blank4(s.text.KDATUM.str())) DATUM(s.text.KDATUM, *s.clock);

    say(r, " Nummer der Anfangsseite eingeben!");
    say(r, " - Bei <RETURN> ohne Eingabe wird mit SEITE 1 angefangen,");
    say(r, " - jede andere positive Zahl heißt fortlaufende Seitennummer,");
    int I = 0;
    read_numbers(r, " - bei Eingabe einer negativen Zahl werden keine Seitenzahlen geschrieben :>",
                 "(I4)", {&I});
    if (I == 0) {
        s.einaus.NRS = 0;
    } else if (I < 0) {
        s.einaus.NRS = I;
    } else {
        s.einaus.NRS = r.NRSA;
    }

    say(r, fields::line("(' Anzahl der Zeilen pro Seite =',I3)", {s.einaus.KSGR}));
    say(r, " Bei <RETURN> ohne Eingabe wird diese Zahl beibehalten.");
    I = 0;
    read_numbers(r, " Jede andere positive Zahl ist die neue Zeilenanzahl :>", "(I3)", {&I});
    if (I > 0) s.einaus.KSGR = I;
    SCROLL();
}

// Output choice: screen output, or the result file with its settings.
void output_choice(Run& r) {
    AnalysisState& s = r.s;
    say(r, " Soll die vollständige Ergebnisausgabe am Bildschirm erfolgen ?");
    say(r, " Für eine BILDSCHIRM-AUSGABE B oder b eingeben!");
    say(r, " Bei jedem anderen Zeichen oder nur <RETURN>");
    ask(r, " erfolgt eine Ausgabe in einer ERGEBNISDATEI. EINGABE:>");
    SCROLL();
    const char NEIN = first_char(answer(r));
    if (NEIN == 'B' || NEIN == 'b') {
        s.einaus.NDA = s.einaus.KRW;
        say(r, "");
        say(r, " Die DATEN werden von einer DATENDATEI der Form   xxxxxxxxx" + r.EXTEIN +
                   "  eingelesen.");
        say(r, " Die Extension  " + r.EXTEIN + "  darf nicht mit angegeben werden.");
        s.einaus.KSGR = 20000;
        return;
    }
    settings(r);
    say(r, "");
    say(r,
        " Die DATEN werden von einer DATENDATEI der Form   xxxxxxxxx" + r.EXTEIN + " eingelesen.");
    say(r,
        " Die Extension  " + r.EXTEIN + "  darf nicht mit angegeben werden. Die ERGEBNISSE werden");
    say(r, " in einer Datei mit gleichem Namen xxxxxxxxx und der Extension " + r.EXTAUS +
               " ausgegeben.");
}

// A name refused at the prompt is a data file given and not read: ending the
// program before another is read ends it as a name not found does.
void name_too_long(Run& r) {
    say(r, "");
    say(r, " ------->  Dateiname zu lang !!!");
    r.name_unresolved = true;
}

// A name with a control character, or one whose last part after a separator is
// empty (it would name a hidden file in that folder, and the result file and
// the images beside it): the name as typed, in 32 columns, the console showing
// each control character as '?'.
void unusable_name(Run& r, const std::string& name) {
    say(r, "");
    say(r, " Der eingegebene Name >" + platform::fit_width(name, 32) + "<");
    say(r, " enthält ein nicht zulässiges Steuerzeichen !!");
    say(r, " Es dürfen nur druckbare Zeichen verwendet werden.");
    r.name_unresolved = true;
}

// The program ended at a name prompt: when a name given before was not found
// and nothing was read in its place, the run reads as one with a refused data
// file, so that a script that misspells its data file does not read success.
ExampleEnd unresolved_end(Run& r) {
    if (r.name_unresolved) failed(r, platform::kDataFileRefused);
    return ExampleEnd::ProgramEnd;
}

// The name prompt and the search for the data file. Finished: found, in NAMEIN
// and data_path.
ExampleEnd find_data_file(Run& r) {
    say(r, " Bei Drücken der RETURN-Taste oder bei Eingabe von >ENDE      <");
    say(r, " wird das Programm beendet.");
    say(r, "");
    ask(r, " NAME DER EINGABEDATEI >");
    SCROLL();
    r.DNAM = platform::fit_width(answer(r), 32);
    const std::string head = platform::utf8_substr(r.DNAM, 0, 4);
    if (head == "ENDE" || head == "ende" || head == "    ") return unresolved_end(r);
    std::string name = trimmed(r.DNAM);
    // The full name, the name and its extension, must fit: a longer one is
    // refused, never cut.
    if (length(name) + static_cast<int>(r.EXTEIN.size()) > r.NML) {
        name_too_long(r);
        return ExampleEnd::Restart;
    }
    if (!platform::usable_name(name)) {
        unusable_name(r, r.DNAM);
        return ExampleEnd::Restart;
    }

    r.NAMEIN = name + r.EXTEIN;
    std::optional<std::string> found = existing(r, r.NAMEIN);
    if (!found && r.ILP > 0 && length(name) + r.ILP + 5 <= r.NML &&
        platform::usable_name(trimmed(r.PFAD) + "\\" + name)) {
        r.NAMEIN = trimmed(r.PFAD) + "\\" + name + r.EXTEIN;
        found = existing(r, r.NAMEIN);
        if (!found) r.NAMEIN = name + r.EXTEIN;
    }
    while (!found) {
        r.name_unresolved = true;
        say(r, "");
        say(r, " ------->  DATEI  " + platform::fit_width(r.NAMEIN, 32));
        say(r, fields::line("(11X,'im aktuellen Directory nicht gefunden')"));
        say(r, " Zuerst nur neuen PFADNAMEN eingeben!");
        say(r, " (Beachte : Gesamtname maximal 32 Zeichen !!)");
        say(r, " Drücken der RETURN-Taste heisst aktuelles Directory !");
        ask(r, " PFADNAMEN eingeben >");
        SCROLL();
        r.PFAD = platform::fit_width(answer(r), 32);
        say(r, "");
        say(r, " Jetzt neuen DATEINAMEN eingeben!");
        ask(r, " Drücken der RETURN-Taste heisst Programmende ! >");
        SCROLL();
        r.DNAM = platform::fit_width(answer(r), 32);
        if (starts_blank4(r.DNAM)) return unresolved_end(r);
        const std::string path = trimmed(r.PFAD);
        r.ILP = length(path);
        name = trimmed(r.DNAM);
        if (length(name) + r.ILP + 5 > r.NML) {
            name_too_long(r);
            return ExampleEnd::Restart;
        }
        const std::string typed = r.ILP == 0 ? name : path + "\\" + name;
        if (!platform::usable_name(typed)) {
            unusable_name(r, typed);
            return ExampleEnd::Restart;
        }
        r.NAMEIN = typed + r.EXTEIN;
        found = existing(r, r.NAMEIN);
    }
    r.data_path = *found;
    // A file found under another case of its name is named as it stands on disk.
    const std::size_t cut = r.NAMEIN.find_last_of("\\/");
    const std::string folder = cut == std::string::npos ? "" : r.NAMEIN.substr(0, cut + 1);
    const std::string base = r.data_path.substr(r.data_path.find_last_of('/') + 1);
    if (length(base) == length(r.NAMEIN) - length(folder)) r.NAMEIN = folder + base;
    return ExampleEnd::Finished;
}

// Opens the data file and, in file output, the result file beside it.
bool open_files(Run& r) {
    AnalysisState& s = r.s;
    rec::EINAUS& e = s.einaus;
    const int IW = length(r.NAMEIN);
    say(r, "");
    say(r, fields::line("(' *****>> Eingabedatei ',A,' auf log. Kanalnr.',I2)", {r.NAMEIN, e.NDE}));
    SCROLL();
    if (!s.units.open_data(e.NDE, r.data_path)) {
        say(r, "");
        say(r, " " + std::string(64, '*'));
        say(r, fields::line("(' ------->  DATEI  ',A32,' nicht gefunden')", {r.NAMEIN}));
        say(r, " " + std::string(64, '*'));
        say(r, "");
        failed(r, platform::kDataFileRefused);
        return false;
    }
    r.name_unresolved = false;
    // The images of this example go beside the data file, named after it.
    s.windows->set_image_stem(r.data_path.substr(0, r.data_path.size() - r.EXTEIN.size()),
                              s.units.kept_files());
    if (starts_blank4(s.text.KDATUM.str())) DATUM(s.text.KDATUM, *s.clock);
    const platform::LocalTime now = s.clock->now();
    std::string time = fields::line("(I2,':',I2,':',I2)", {now.hour, now.minute, now.second});
    std::replace(time.begin(), time.end(), ' ', '0');
    s.text.KZEIT = time;

    if (file_output(r)) {
        r.NAMAUS = platform::utf8_substr(r.NAMEIN, 0, IW - 4) + r.EXTAUS;
        say(r, "");
        say(r, fields::line("(' *****>> Ausgabedatei ',A,' auf log. Kanalnr.',I2)",
                            {r.NAMAUS, e.NDA}));
        SCROLL();
        const std::string result_path = r.data_path.substr(0, r.data_path.size() - 4) + r.EXTAUS;
        if (!s.units.open_result(e.NDA, result_path)) {
            say(r, "");
            say(r, " ------->  ERGEBNISDATEI  " + r.NAMAUS + "  kann nicht angelegt werden");
            say(r, "");
            s.units.close(e.NDE);
            failed(r, platform::kOutputLost);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- plots

// Sub-titles and curves of the two stress-strain diagrams.
void choose_diagrams(const Run& r, int& NTX1, int& NTX2, int (&LP)[4]) {
    const float VS = r.s.sobe.VS;
    const float STW = r.s.steu.STW;
    auto set_lp = [&LP](int a, int b, int c, int d) {
        LP[0] = a;
        LP[1] = b;
        LP[2] = c;
        LP[3] = d;
    };
    if (VS == 1.0f) {
        if (r.KDIN == 1 && r.DINPLO == 7) {
            NTX1 = 9;
            NTX2 = 10;
            set_lp(1, 2, 3, 4);
        } else if (r.KDIN < 2) {
            NTX1 = 7;
            NTX2 = 8;
            set_lp(1, 1, 2, 2);
        } else {
            NTX1 = 9;
            NTX2 = 10;
            set_lp(1, 1, 2, 2);
        }
        return;
    }
    NTX1 = 1;
    NTX2 = 4;
    if (STW == 1.0f) {
        NTX2 = 5;
    } else if (STW == 2.0f) {
        NTX2 = 6;
    } else if (STW == -1.0f) {
        NTX1 = 3;
        NTX2 = 4;
    } else if (STW == -2.0f) {
        NTX1 = 2;
        NTX2 = 6;
    }
    if (STW == 1.0f) {
        set_lp(1, 2, 1, 2);
    } else if (STW < 0.0f) {
        set_lp(3, 4, 3, 4);
    } else {
        set_lp(1, 2, 3, 4);
    }
}

void new_result_frame(Run& r) {
    close_result_frame(r.s);
    open_result_frame(r.s);
}

// The section plot and the two stress-strain diagrams, each followed by a pause.
void first_plots(Run& r) {
    AnalysisState& s = r.s;
    SectionArrays& a = r.a->sec;
    WorkPolygons& w = r.a->work;
    LawCurves& l = r.a->laws;
    PlotBuffers& p = r.a->plot;
    r.KERL = -1;
    WINMDI(s.tvplot, s.mdinit, s.winset, s.dims, a.XB, a.YB, s.aldi.DHKR);
    new_result_frame(r);

    const int IPLDIM = std::max({s.dims.NB + 1, s.dims.NV, s.dims.NF});
    r.NRP = 0;
    s.aldi.ALF_PL = 0.0f;
    s.windows->name_next_plot("querschnitt");
    {
        const ConsoleCopy copy(r);
        BITVTO(s, 0, s.dims.NB, 0, s.dims.NF, s.dims.NV, 0, 0, 0, a.XB, a.YB, a.XF, a.YF, a.XV,
               a.YV, w.XD, w.YD, a.XF, a.YF, w.XBZ, w.YBZ, p.XPLOT, p.YPLOT, 15, IPLDIM, r.NRP);
    }
    say(r, "");
    say(r, " Pause zum Anschauen des Querschnitts, weiter mit RETURN");
    answer(r);

    int NTX1 = 0;
    int NTX2 = 0;
    int LP[4] = {0, 0, 0, 0};
    choose_diagrams(r, NTX1, NTX2, LP);
    s.tvplot.PLOYO = 0;
    const int PLOH = (s.winset.FENHH - s.winset.DPYF) / 2;
    s.tvplot.PLOPIY = PLOH - s.winset.DPYC;
    s.tvplot.PLOYU = PLOH;
    s.dimx.NXDIM = 0;
    for (int i = 1; i <= l.IZ; ++i) s.dimx.NXDIM = std::max(s.dimx.NXDIM, l.NXV(i));
    {
        const ConsoleCopy copy(r);
        s.windows->name_next_plot("werkstoff_oben");
        BILD2F(s, r.DINPLO, NTX1, p.XPLOT, p.YPLOT, l.XZZ, l.YZZ, r.LEGBKL, LP[0], LP[1], 250, 15,
               l.NXV, s.dimx.NXDIM, 1);
        s.windows->name_next_plot("werkstoff_unten");
        BILD2F(s, r.DINPLO, NTX2, p.XPLOT, p.YPLOT, l.XZZ, l.YZZ, r.LEGBKL, LP[2], LP[3], 250, 15,
               l.NXV, s.dimx.NXDIM, 2);
    }
    say(r, "");
    say(r, " Pause zum Anschauen der Bilder, weiter mit RETURN");
    answer(r);
}

// ---------------------------------------------------------------- load cases

// Reads the load line into LAST and GAMV. When a field cannot be read the values
// before it stay, the others are 0, and false is returned.
bool read_load_line(Run& r, const std::string& line) {
    rec::LAST& L = r.s.last;
    float v[5] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    int NEX = 0;
    float GAMV = 0.0f;
    const fields::Targets t{&v[0], &v[1], &v[2], &v[3], &v[4], &NEX, &GAMV};
    bool whole = fields::read_line(line, "(5F10.0,I10,F10.0)", t) >= 0;
    int fields_read = 7;
    if (!whole) {
        // The longest leading part of the layout that can be read.
        static constexpr std::string_view kLeading[] = {"(F10.0)",  "(2F10.0)", "(3F10.0)",
                                                        "(4F10.0)", "(5F10.0)", "(5F10.0,I10)"};
        fields_read = 0;
        for (int k = 6; k >= 1 && fields_read == 0; --k) {
            std::fill(std::begin(v), std::end(v), 0.0f);
            NEX = 0;
            if (fields::read_line(line, kLeading[k - 1], t) >= 0) fields_read = k;
        }
        if (fields_read == 0) std::fill(std::begin(v), std::end(v), 0.0f);
    }
    L.AMX = v[0];
    L.AMY = v[1];
    L.ANK = v[2];
    L.XNK = v[3];
    L.YNK = v[4];
    L.NEX = fields_read >= 6 ? NEX : 0;
    if (whole) r.GAMV = GAMV;
    return whole;
}

// A load the calculation can carry: its values, the moments carried to the
// centroid of the outline (scaled by the factor of the global safety concept)
// and their resultant all lie in the single-precision range.
bool load_in_range(Run& r) {
    const AnalysisState& s = r.s;
    const rec::LAST& L = s.last;
    for (const float v : {L.AMX, L.AMY, L.ANK, L.XNK, L.YNK, r.GAMV}) {
        if (!std::isfinite(v)) return false;
    }
    rec::QUER q;
    YPSI(q, r.a->sec.XB, r.a->sec.YB, s.dims.NB + 1, 0);
    if (q.F == 0.0f) return true;  // an outline without area never reaches a load case
    const float XGS = q.X1 / q.F;
    const float YGS = q.Y1 / q.F;
    const float XNK = L.NEX == 0 ? XGS : L.XNK;
    const float YNK = L.NEX == 0 ? YGS : L.YNK;
    float RMX = L.AMX + L.ANK * (YNK - YGS);
    float RMY = L.AMY - L.ANK * (XNK - XGS);
    const float SFR = factor_in_force(s.sich);
    if (SFR > 1.0f) {
        RMX *= SFR;
        RMY *= SFR;
    }
    if (!std::isfinite(RMX) || !std::isfinite(RMY)) return false;
    const double x = static_cast<double>(RMX);
    const double y = static_cast<double>(RMY);
    return std::sqrt(x * x + y * y) <= static_cast<double>(std::numeric_limits<float>::max());
}

void prestress_factors(Run& r) {
    r.s.last.GAMVU = r.GAMV == 0.0f ? 1.0f : r.GAMV;
    r.s.last.GAMVV = 1.0f;
}

// The messages of a faulty control line (record Nr.11) and load line (Nr.12).
constexpr std::string_view kControlLineMessage =
    "(/,' ***> Fehlerhafte Daten bei Steuerzahlen LU,LI,LM',/,"
    "6X,'siehe Eingabe-Beschreibung Kap.',I2,',Nr.V11    <***')";
constexpr std::string_view kLoadLineMessage =
    "(/,' ***> Fehlerhafte Angaben bei Belastungsgrößen',/,"
    "6X,'siehe Eingabe-Beschreibung Kap.',I2,',Nr.V12    <***')";

// A control or load line of the data file that cannot be read ends the program.
void faulty_pair_line(Run& r, bool control) {
    const std::string_view format = control ? kControlLineMessage : kLoadLineMessage;
    say(r, fields::write(format, {r.KPNR_A}));
    echo_faulty_line(r.s, data_file(r.s), kEchoPlain);
    SCROLL();
    failed(r, platform::kDataFileRefused);
}

void end_of_data(Run& r) {
    r.s.units.close(r.s.einaus.NDE);
    if (r.s.steu.LU == -2) say(r, " Es ist KEIN LASTFALL angegeben!");
}

// Torsion switch, outline for the torsion routines, and the calculation; false
// when the calculation had to be abandoned.
bool calculate(Run& r) {
    AnalysisState& s = r.s;
    rec::STEU& st = s.steu;
    SectionArrays& a = r.a->sec;
    WorkPolygons& w = r.a->work;
    if (r.LTOP == 0) {
        st.LTO = 0;
    } else if (st.LTO < 2) {
        st.LTO = r.LTOP;
    }
    if (st.LTO != 0) {
        s.koto.NN = s.dims.NB;
        for (int i = 1; i <= s.dims.NB; ++i) {
            s.koto.XR(i) = a.XB(i);
            s.koto.YR(i) = a.YB(i);
        }
    }
    // Only what this load case formats counts (a plot text of the last one does not).
    s.pages.new_load_case();
    try {
        LAUF(s, a.XB, a.YB, a.XF, a.YF, a.FE, a.XV, a.YV, a.FV, a.ZV, w.XD, w.YD, w.XBZ, w.YBZ,
             w.XDZ, w.YDZ, a.XFZ, a.YFZ, a.XVZ, a.YVZ, a.EF, a.BETF, a.BFU, a.EMF, a.SIGE, a.EV,
             a.BETV, a.BVU, a.EMV, a.SIGV, r.KERL, r.DVK);
    } catch (const NonFiniteResult&) {
        // A result without a finite value: the load case ends as an abandoned
        // iteration ends, with the line that would have shown it left out. The
        // reports of the searches still held (their protocol, a search given
        // up) stand above the message, as they stood where they were met.
        write_held(s, s.load_case.held_limit);
        write_held(s, s.load_case.held_deformation);
        write_results_not_computable(s);
        s.einaus.NDA = -std::abs(s.einaus.NDA);
    }
    if (s.einaus.NDA < 0) return false;
    if (s.units.is_console(s.einaus.NDA)) SCROLL();
    return true;
}

void result_plot(Run& r) {
    AnalysisState& s = r.s;
    SectionArrays& a = r.a->sec;
    WorkPolygons& w = r.a->work;
    const int NFAS = itrunc(w.YBZ(s.dims.NDD));
    const int NPL = s.tbew.NTOB != 0 ? itrunc(s.aldi.XPL(20)) : 0;
    // Rows for every data set: the closed outline, body and fibre block, the bars,
    // tendons and cage, and the 6 points of a strain diagram.
    const int IPLDIM =
        std::max({s.dims.NB + 1, s.dims.ND + 1, s.dims.NF, s.dims.NV, NFAS + 1, NPL, 6});
    if (s.steu.LU >= -1) r.NRP = 1;
    const int NSMP = s.steu.LTO == 0 || s.steu.LU > 0 ? 0 : 1;
    s.aldi.ALF_PL = s.verf.ALFA;
    if (r.result_plot_hook) {
        r.result_plot_hook(s);
        return;
    }
    s.windows->name_next_plot("lastfall" + std::to_string(r.KERL));
    BITVTO(s, 0, s.dims.NB, s.dims.ND, s.dims.NF, s.dims.NV, s.tbew.NTOB, NSMP, NFAS, a.XB, a.YB,
           a.XF, a.YF, a.XV, a.YV, w.XD, w.YD, a.XF, a.YF, w.XBZ, w.YBZ, r.a->plot.XPLOT,
           r.a->plot.YPLOT, 15, IPLDIM, r.NRP);
}

// The moments, the normal force with its point of action and the prestress
// factor of a load case typed on the screen.
void ask_load(Run& r) {
    AnalysisState& s = r.s;
    rec::LAST& L = s.last;
    const std::string NDK(s.einh.NDK.str());
    say(r, "");
    read_numbers(r, " Hauptbiegemoment My um y-Achse in [" + NDK + "m] eingeben :>", "(F10.0)",
                 {&L.AMX});
    say(r, "");
    read_numbers(r, " Nebenbiegemoment Mz um z-Achse in [" + NDK + "m] eingeben :>", "(F10.0)",
                 {&L.AMY});
    say(r, "");
    read_numbers(r, " Normalkraft N (Zugkraft positiv) in [" + NDK + "] eingeben:>", "(F10.0)",
                 {&L.ANK});
    L.XNK = 0.0f;
    L.YNK = 0.0f;
    if (L.ANK == 0.0f) {
        L.NEX = 0;
    } else {
        say(r, " Angriffspunkt von N       im Schwerpunkt : NEX=0");
        say(r, " Angriffspunkt von N NICHT im Schwerpunkt : NEX=1");
        ask(r, " Steuergröße NEX eingeben :>");
        SCROLL();
        for (;;) {
            int NEX = 0;
            if (fields::read_line(answer(r), "(I10)", {&NEX}) >= 0 && (NEX == 0 || NEX == 1)) {
                L.NEX = NEX;
                break;
            }
            say(r, "");
            say(r, " ***> Fehlerhafte Eingabe - INTEGER!");
            say(r, fields::line("(6X,'Nur  0 oder 1  erlaubt - Bitte neu eingeben !! <***')"));
        }
        if (L.NEX == 1) {
            say(r, "");
            say(r, " Angriffspunkt der Normalkraft eingeben :");
            say(r, " Abstand von der vertikalen z-Achse y_NK  und");
            read_numbers(r, " Abstand von der horizontalen y-Achse z_NK  eingeben :>", "(2F10.0)",
                         {&L.XNK, &L.YNK});
        }
    }
    if (s.dims.NV > 0) {
        say(r, "");
        say(r, " Teilsicherheitsfaktor für Einwirkung aus Vorspannung eingeben :");
        say(r, " (Bei Eingabe 0. wird Teilsicherheitsfaktor 1,0 gesetzt.");
        say(r, "  Die Vorspannung bleibt  unverändert.)");
        read_numbers(r, " - Eingabe :>", "(F10.0)", {&r.GAMV});
        prestress_factors(r);
    }
}

// A load case typed on the screen.
void screen_load_case(Run& r) {
    AnalysisState& s = r.s;
    rec::STEU& st = s.steu;
    r.LNEU = 1;
    say(r, "");
    say(r, " ***> WICHTIG : Zahlen mit einem Komma trennen !");
    say(r, fields::line("(16X,'Datenzeile mit einem Komma abschliessen ! <***')"));
    say(r, "");
    say(r, " Vorhandene Werte:");
    say(r, fields::line("(' - für die Steuerung des Berechnungsablaufs : LU =',I4)", {st.LU}));
    say(r, " - Steuerzahlen für eine zusätzliche Ausgabe von Iterationsschritten");
    say(r, fields::line("('   bei der Variation der Randverzerrungen : LI =',I4,',  LM =',I4)",
                        {st.LI, st.LM}));
    say(r, fields::line("(' - Steuerzahl für Torsionsberechnungen : LTO =',I2)", {st.LTO}));
    say(r, fields::line("(' (Für genauere Erklärung siehe Eingabe-Beschreibung Kap.',I2,"
                        "',Nr.V11)')",
                        {r.KPNR_A}));
    VZ_ERL(s.console, r.KPNR_A);
    say(r, "");
    say(r, " Sollen die vorstehenden Werte korrigiert werden ?");
    ask(r, " Nur <RETURN> = NEIN, jedes andere Zeichen = JA --:>");
    SCROLL();
    if (first_char(answer(r)) != ' ') {
        read_numbers(r, " - Neueingabe für LU,LI,LM,LTO :>", "(4I10)",
                     {&st.LU, &st.LI, &st.LM, &st.LTO});
    }
    // A load beyond the single-precision range is refused like a faulty load line
    // of the data file, and the load is asked again.
    for (;;) {
        ask_load(r);
        if (load_in_range(r)) break;
        say(r, fields::write(kLoadLineMessage, {r.KPNR_A}));
    }
}

// The loop over the load cases of the data file, then over those typed on the screen.
ExampleEnd load_cases(Run& r) {
    AnalysisState& s = r.s;
    rec::STEU& st = s.steu;
    rec::LAST& L = s.last;
    platform::DataFile& f = data_file(s);
    enum class Step { Read, Number, Calculate, Question };
    Step step = Step::Read;
    for (;;) {
        if (step == Step::Read) {
            L.AMX = 0.0f;
            L.AMY = 0.0f;
            L.ANK = 0.0f;
            L.XNK = 0.0f;
            L.YNK = 0.0f;
            L.NEX = 0;
            // Blank lines after the last load case (an editor's trailing empty
            // lines) end the data, they are no load case of zeros.
            const std::string* control = f.rest_is_blank() ? nullptr : f.next();
            if (!control) {
                end_of_data(r);
                step = Step::Question;
            } else if (f.overlong() || fields::read_line(*control, "(8I10)",
                                                         {&st.LU, &st.LI, &st.LM, &st.LTO}) < 0) {
                faulty_pair_line(r, true);
                return ExampleEnd::ProgramEnd;
            } else {
                // A load line missing at the end of the file means zero loads for
                // LU > 0 and section values only for LU = -2; one that cannot be
                // read is never computed.
                const std::string* load = f.next();
                // A line longer than any record can be, or a load beyond the
                // single-precision range, counts as a line that cannot be read,
                // whatever the control line asks for.
                if (load && !f.overlong() && read_load_line(r, *load) && load_in_range(r)) {
                    prestress_factors(r);
                    step = Step::Number;
                } else if (load) {
                    faulty_pair_line(r, false);
                    return ExampleEnd::ProgramEnd;
                } else if (st.LU == -2) {
                    step = Step::Calculate;  // section values only: no load-case number
                } else if (st.LU > 0) {
                    step = Step::Number;
                } else {
                    end_of_data(r);  // a control line without its load line ends the data
                    step = Step::Question;
                }
            }
        }
        if (step == Step::Question) {
            say(r, "");
            say(r, " Soll noch ein Lastfall hier am Bildschirm eingegeben werden?");
            ask(r, " Nur <RETURN> = NEIN, jedes andere Zeichen = JA --:>");
            if (first_char(answer(r)) == ' ') return finish_example(r);
            screen_load_case(r);
            step = Step::Number;
        }
        if (step == Step::Number) ++r.KERL;

        if (!calculate(r)) return recover(r);
        // A result file that can no longer be written ends the program at once.
        if (file_output(r) && !r.s.units.result_sound(r.NWR)) {
            result_file_lost(r);
            return ExampleEnd::ProgramEnd;
        }
        result_plot(r);
        if (s.einaus.KRW < 0) return recover(r);  // the plot window failed
        if (st.LU == -2 && r.LNEU == 0) {
            step = Step::Read;
            continue;
        }
        if (file_output(r)) {
            WR_KRW(s, r.KERL);
            say(r, "");
            say(r, " Weiter mit RETURN");
            SCROLL();
            answer(r);
        }
        step = r.LNEU == 0 ? Step::Read : Step::Question;
    }
}

// ---------------------------------------------------------------- one example

ExampleEnd example(Run& r) {
    AnalysisState& s = r.s;
    rec::EINAUS& e = s.einaus;
    SectionArrays& a = r.a->sec;
    WorkPolygons& w = r.a->work;

    e.KSGR = r.KSGR_A;
    e.NDA = r.NWR;
    e.KSU = 0;
    s.pages.new_report();
    reset_material_records(s);
    s.cage_stiffness_set = false;  // the cage stiffness TST is computed anew per example
    heading(r);
    r.NRSA = e.NRS;
    e.NRS = 0;
    r.LNEU = 0;
    r.LTOP = 0;
    s.steu.LU = 0;
    s.steu.LI = 0;
    s.steu.LM = 0;
    s.steu.LTO = 0;

    output_choice(r);
    const ExampleEnd found = find_data_file(r);
    if (found != ExampleEnd::Finished) return found;
    if (!open_files(r)) return ExampleEnd::Restart;

    // Reading.
    a.XB.fill(0.0f);
    a.YB.fill(0.0f);
    a.XBA.fill(0.0f);
    a.YBA.fill(0.0f);
    w.XD.fill(0.0f);
    w.YD.fill(0.0f);
    w.XBZ.fill(0.0f);
    w.YBZ.fill(0.0f);
    a.XF.fill(0.0f);
    a.YF.fill(0.0f);
    a.XFA.fill(0.0f);
    a.YFA.fill(0.0f);
    a.XV.fill(0.0f);
    a.YV.fill(0.0f);
    // A value of the input echo without a finite value: a faulty data file.
    r.shown.clear();
    bool read = false;
    {
        const ConsoleCopy copy(r);
        read = read_data_set(r);
    }
    if (!read) e.KRW = -std::abs(e.KRW);
    if (e.KRW < 0) return recover(r);
    // Everything after the echo sees the outline without repeated corners.
    drop_repeated_corners(s.dims.NB, a.XB, a.YB);

    first_plots(r);

    // Without a concrete modulus only the section values can be computed.
    if (s.werk.EB <= 0.0f) {
        s.units.close(e.NDE);
        r.LTOP = 0;
        s.steu.LTO = 0;
        s.steu.LU = -2;
        s.steu.LI = 0;
        s.steu.LM = 0;
        if (!calculate(r)) return recover(r);
        // The run computes no load case: it says so in the report and on the console.
        const std::string why =
            " E-Modul des Betons = 0 : nur Querschnittswerte, "
            "KEIN LASTFALL berechnet!";
        if (file_output(r)) write_block(s, 2, {"", why});
        say(r, "");
        say(r, why);
        return finish_example(r);
    }
    if (e.KRW < 0) return recover(r);
    r.shown.clear();
    WINMDI(s.tvplot, s.mdinit, s.winset, s.dims, a.XB, a.YB, s.aldi.DHKR);
    new_result_frame(r);
    int KOPF = 0;
    PRUEF1(s, r.LTOP, KOPF, a.XB, a.YB, w.XDZ, w.YDZ);
    s.koto.KOPFST = KOPF;
    return load_cases(r);
}

}  // namespace

int MIRELO(AnalysisState& s, ResultPlotHook result_plot) {
    platform::remove_temporaries_on_signals();
    Run r(s, std::move(result_plot));
    try {
        start_up(r);
        for (;;) {
            ExampleEnd end = ExampleEnd::Failed;
            try {
                end = example(r);
            } catch (const InternalError& x) {
                s.pages.forget_unwritten();
                internal_failure(r, x);
            } catch (const NonFiniteResult&) {
                // Outside the calculation of a load case (the reading, the console
                // summary): the example is given up the same way.
                write_results_not_computable(s);
                s.einaus.NDA = -std::abs(s.einaus.NDA);
                end = recover(r);
            }
            s.pages.forget_unwritten();
            if (end == ExampleEnd::ProgramEnd || r.result_lost) break;
            if (end == ExampleEnd::Restart) {
                close_result_frame(s);
                continue;
            }
            if (!another_example(r)) break;
        }
    } catch (const platform::ConsoleEnd&) {
        s.pages.forget_unwritten();
        // The example was cut short: its result file is dropped, and the file
        // of an earlier run keeps its name.
        r.s.units.discard_result(r.NWR);
        program_end(r);
        std::cerr << "talvorin: Ende der Eingabe erreicht, Programm beendet\n";
        return platform::kInputEnded;
    }
    end_program(r);
    return r.status;
}

namespace {

// The reading of check_data_file on the data file that `put` opens on NDE.
DataFileCheck check_reading(const std::function<bool(AnalysisState&)>& put, int YJTV) {
    std::istringstream in;
    std::ostringstream out;
    AnalysisState s(in, out);
    s.windows = platform::make_recording_windows(s.console, s.screen);
    Run r(s, nullptr);
    INISET(s.test, s.mdinit, s.winset, *s.screen, 1);
    set_array_bounds(s);
    s.steu.KPNR = 3;
    s.steu.YJTV = 0;
    rec::EINAUS& e = s.einaus;
    // The report goes to a unit that is not open: only the console keeps text.
    e.NDA = r.NWR;
    e.KSGR = 66;
    e.KSU = 0;
    s.pages.new_report();
    reset_material_records(s);
    if (!put(s)) return {false, {" ***> Die Datendatei kann nicht gelesen werden"}};

    // A value of the input echo without a finite value: the run gives such a
    // data set up, so it is not taken.
    bool accepted = read_data_set(r);
    accepted = accepted && e.KRW > 0;
    s.pages.forget_unwritten();

    // The load cases of an analysis data file, read as the load-case loop reads them.
    if (accepted && YJTV == 0) {
        rec::STEU& st = s.steu;
        platform::DataFile& f = data_file(s);
        while (accepted && !f.rest_is_blank()) {
            const std::string* control = f.next();
            if (!control) break;
            if (f.overlong() ||
                fields::read_line(*control, "(8I10)", {&st.LU, &st.LI, &st.LM, &st.LTO}) < 0) {
                faulty_pair_line(r, true);
                accepted = false;
                break;
            }
            const std::string* load = f.next();
            if (!load) break;
            if (f.overlong() || !read_load_line(r, *load) || !load_in_range(r)) {
                faulty_pair_line(r, false);
                accepted = false;
            }
        }
    }

    DataFileCheck c;
    c.accepted = accepted;
    if (!accepted) {
        std::istringstream text(out.str());
        for (std::string line; std::getline(text, line);) c.messages.push_back(line);
        // The empty lines around the message are the caller's.
        while (!c.messages.empty() && trimmed(c.messages.front()).empty())
            c.messages.erase(c.messages.begin());
        while (!c.messages.empty() && trimmed(c.messages.back()).empty()) c.messages.pop_back();
    }
    return c;
}

}  // namespace

DataFileCheck check_data_file(const std::vector<std::string>& lines, int YJTV) {
    return check_reading(
        [&](AnalysisState& s) {
            s.units.data(s.einaus.NDE).set_lines(lines);
            return true;
        },
        YJTV);
}

DataFileCheck check_data_file_at(const std::string& path, int YJTV) {
    return check_reading([&](AnalysisState& s) { return s.units.open_data(s.einaus.NDE, path); },
                         YJTV);
}
