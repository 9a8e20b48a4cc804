// The main routine of the input program. One loop of passes, each from the
// banner: base name, the data files found under it, a new data set or the
// reading, preview and change of an existing one, the output name that never
// names an existing file, and the correction loop over the file just written.
#include "input/driver/ein_dvktvn.hpp"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "analysis/core/scroll.hpp"
#include "analysis/driver/mirelo.hpp"
#include "analysis/plots/window_layout.hpp"
#include "input/core/dialogue.hpp"
#include "input/core/paths.hpp"
#include "input/core/result_frame.hpp"
#include "input/core/section_arrays.hpp"
#include "platform/exit_status.hpp"
#include "platform/fields.hpp"
#include "platform/files.hpp"
#include "platform/numeric.hpp"
#include "platform/output_files.hpp"
#include "platform/text.hpp"

namespace {

using input::answer;
using input::ask;
using input::say;
using input::say_lines;
using input::trimmed;

// Where the dialogue goes next.
enum class Step { Banner, NamePrompt, OutputName, Writing, AfterWriting, Restart, End };

const std::string kYesNo = " ***> Nur <RETURN> = NEIN  , jedes andere Zeichen = JA :>";
constexpr int ILM = 28;                       // longest base name: 32 less the extension
const std::string NR = "_1_2_3_4_5_6_7_8_9";  // suffixes of the numbered names

class Dialog {
public:
    Dialog(InputState& s, const input::DataSetRoutines& r) : s_(s), r_(r) {}

    int run() {
        try {
            start();
            Step step = Step::Banner;
            for (;;) {
                try {
                    switch (step) {
                        case Step::Banner:
                            banner();
                            step = Step::NamePrompt;
                            break;
                        case Step::NamePrompt:
                            step = name_prompt();
                            break;
                        case Step::OutputName:
                            step = output_name();
                            break;
                        case Step::Writing:
                            step = writing();
                            break;
                        case Step::AfterWriting:
                            step = after_writing();
                            break;
                        case Step::Restart:
                            step = restart();
                            break;
                        case Step::End:
                            finish();
                            return status_;
                    }
                } catch (const InternalError& e) {
                    say(s_, std::string(" *** Interner Programmfehler: ") + e.what());
                    failed(platform::kInternalFailure);
                    step = Step::Restart;
                }
            }
        } catch (const platform::ConsoleEnd&) {
            discard_unfinished();
            t26();
            input::close_result_frame(s_);
            s_.units.close_all();
            std::cerr << "ein_dvktvn: Ende der Eingabe erreicht, Programm beendet\n";
            return platform::kInputEnded;
        }
    }

private:
    // A failure the exit status tells; the first of the run stands.
    void failed(platform::ExitStatus why) {
        if (status_ == platform::kDone) status_ = why;
    }

    // ------------------------------------------------------------ start and banner

    void start() {
        platform::remove_temporaries_on_signals();
        INISET(s_.test, s_.mdinit, s_.winset, *s_.screen, 1);
        // The text window is the terminal: the console unit is connected already.
        s_.einaus.NDA = 5;
        s_.einaus.NDE = 1;
        s_.einaus.NTB = 9;
        s_.einaus.KRW = 5;
        s_.dims.NBD = 25;
        s_.dims.NDD = 25;
        s_.dims.NFD = 30;
        s_.dims.NVD = 50;
        s_.dims.ND = 0;
        a_.NSUP = 1;
        s_.steu.PI = 3.1415927f;
        // Answers read from a file: no preview may replace it.
        if (const std::optional<platform::FileId> answers = platform::standard_input_file())
            s_.units.keep(*answers);
        // A data set is written only when the analysis program's own reading takes it.
        s_.data_file_check = [this](InputState&, const std::vector<std::string>& lines) {
            return analysis_accepts(lines, true);
        };
    }

    // Runs the analysis program's reading on the lines of a data file; a refusal
    // shows its message, and, before writing, that the file is not written.
    bool analysis_accepts(const std::vector<std::string>& lines, bool before_writing) {
        return report_refusal(r_.analysis_check(lines, s_.steu.YJTV), before_writing);
    }

    // Shows the analysis program's refusal, if any; true when there is none.
    bool report_refusal(const std::vector<std::string>& messages, bool before_writing) {
        if (messages.empty()) return true;
        std::vector<std::string> out = {
            "", " ***> Das Rechenprogramm TALVORIN meldet zu diesen Daten:", ""};
        out.insert(out.end(), messages.begin(), messages.end());
        out.emplace_back("");
        if (before_writing) {
            out.emplace_back(" ***> Die Datei wird NICHT gespeichert !!");
            out.emplace_back(" ***> Die Daten sind zu korrigieren. <***");
        } else {
            out.emplace_back(" ***> Die Daten sind zu korrigieren. <***");
        }
        say_lines(s_, out);
        return false;
    }

    void banner() {
        say_lines(s_,
                  {"      DIALOG-EINGABEPROGRAMM EIN_DVKTVN - Version 1.0 - 21.12.2023  ",
                   "                >>> FÜR DAS RECHENPROGRAMM DORVEK <<<",
                   "         (Kippnachweis parallelgurtiger oder satteldachförmiger",
                   "     gabelgelagerter Einfeldträger aus Stahlbeton-  oder Spannbeton",
                   "            als Näherungsverfahren nach Theorie II. Ordnung)",
                   "                                 und",
                   "               >>> FÜR DAS RECHENPROGRAMM TALVORIN <<<",
                   "                    (Grenzzustand der Tragfähigkeit,",
                   "        Verformungszustand und wirklichkeitsnahe Querschnittswerte",
                   "   für polygonartig begrenzte Querschnitte aus Stahlbeton oder Spannbeton",
                   "   unter ein- oder zweiachsiger Biegebeanspruchung mit oder ohne Normalkraft)",
                   "   " + std::string(74, '='),
                   "",
                   "   Ausführliche Erläuterungen zu den Eingabeparametern sind beschrieben in:",
                   "   ---> Allgemeine Angaben und Beschreibung der Eingabedaten",
                   "        für die Rechenprogramme DORVEK und TALVORIN, Kapitel 3 <---",
                   "",
                   "   Es ist zuerst ein Datei-Name einzugeben !!",
                   "   --> Wenn diese Datei bereits vorhanden ist, werden ihre Daten verwendet,",
                   "       nach Bedarf korrigiert und anschliessend in einer Datei mit der",
                   "       Namenserweiterung _1 oder _2 ... _9 neu gespeichert.",
                   "       Die alte Datei bleibt unverändert erhalten !!",
                   "   --> Ist diese Datei nicht vorhanden, wird eine neue Datei angelegt und",
                   "       die erforderliche Datei-Extension .TVN oder .DVK dann noch abgefragt!!",
                   "  ***> Eine neu erstellte Datendatei kann am Ende",
                   "  ***> der kompletten Eingabe korrigiert werden !",
                   " Bei Drücken der RETURN-Taste wird das Programm beendet."});
    }

    // ------------------------------------------------------------ names

    std::string base() const { return platform::utf8_substr(DNAM.str(), 0, IL); }

    static bool blank4(const Text<32>& name) {
        return platform::utf8_substr(name.str(), 0, 4) == "    ";
    }

    void read_name() {
        DNAM = answer(s_);
        IL = platform::utf8_length(trimmed(DNAM.str()));
    }

    // Name too long.
    void t7() {
        say_lines(s_, {"", " Der eingegebene Name >" + DNAM.str() + "<",
                       fields::line("(' ist mit',I3,' Zeichen zu lang !!')", {IL}),
                       fields::line("(' Es dürfen nur',I3,' Zeichen verwendet werden,')", {ILM}),
                       " da noch die Extension .TVN oder .DVK angehängt wird."});
    }

    // A name with a control character (a NUL byte, an escape, DEL, any character
    // below the blank) names no file that can be written or found again, and a
    // name whose last part after a separator is empty names a folder, not a
    // file: the data set and its previews would be hidden files in that folder.
    bool unusable_name() const { return !platform::usable_name(base()); }

    // Name that cannot be used; the console shows each control character as '?'.
    void t7_control() {
        say_lines(s_, {"", " Der eingegebene Name >" + DNAM.str() + "<",
                       " enthält ein nicht zulässiges Steuerzeichen !!",
                       " Es dürfen nur druckbare Zeichen verwendet werden."});
    }

    // The data file cannot be opened.
    void t21(const std::string& name) {
        const std::string stars = " " + std::string(64, '*');
        say_lines(s_,
                  {"", stars, fields::line("(' ------->  DATEI  ',A32,' nicht gefunden')", {name}),
                   stars, ""});
    }

    void t26() { say_lines(s_, {"", std::string(25, ' ') + "***** Ende des Programms *****", ""}); }

    // The choice of target program: 0 or 1 from the first four columns.
    int choice(const std::vector<std::string>& prompt) {
        ask(s_, prompt);
        for (;;) {
            const std::string line = answer(s_);
            int n = 0;
            if (fields::read_line(line, "(I4)", {&n}) >= 0 && (n == 0 || n == 1)) return n;
            ask(s_, {" Zahleneingabe FALSCH!! Nur 0 oder 1 erlaubt!! Neueingabe:>"});
        }
    }

    static std::string extension(int YJTV) { return YJTV == 0 ? ".TVN" : ".DVK"; }

    // A data-file name on disk without its extension: the stem of the images.
    std::string stem(const std::string& name) const {
        const std::string n = trimmed(name);
        return input::on_disk(s_, platform::utf8_substr(n, 0, platform::utf8_length(n) - 4));
    }

    // ------------------------------------------------------------ the pass

    Step name_prompt() {
        SCROLL();
        ask(s_, {"", " Eingabe des DATENDATEI-NAMENS (OHNE Extension .TVN oder .DVK)", " :>"});
        read_name();
        if (blank4(DNAM)) return Step::End;
        IR = 0;
        if (IL > ILM) {
            t7();
            return Step::NamePrompt;
        }
        if (unusable_name()) {
            t7_control();
            return Step::NamePrompt;
        }
        NDOP = 0;
        s_.steu.KPNR = 3;
        s_.steu.STKR = 0.0f;
        s_.steu.FKMZ = 0.0f;
        KORR = 0;
        KWEX = 0;

        // Anything under the name counts: what is no ordinary file fails to open
        // and is reported, it never starts a new data set.
        const auto present = [&](const std::string& name) -> std::optional<std::string> {
            if (std::optional<std::string> file = input::existing(s_, name)) return file;
            if (input::taken(s_, name)) return input::on_disk(s_, name);
            return std::nullopt;
        };
        const std::optional<std::string> tvn = present(base() + ".TVN");
        const std::optional<std::string> dvk = present(base() + ".DVK");
        if (tvn) {
            s_.steu.YJTV = 0;
            EXIN = EXAU = ".TVN";
            ++NDOP;
        }
        if (dvk) {
            s_.steu.YJTV = 1;
            EXIN = EXAU = ".DVK";
            ++NDOP;
        }
        if (NDOP == 0) return new_data_set();
        if (NDOP == 2) {
            const int n = choice({" Zwei Dateien mit gleichem Namen gefunden!",
                                  " Welche Datei soll genommen werden?",
                                  " Für Programm TALVORIN Zahl 0 oder für Programm DORVEK Zahl 1",
                                  " eingeben :>"});
            s_.steu.YJTV = n;
            EXIN = EXAU = extension(n);
        }
        NAMEIN = base() + EXIN;
        return existing_data_set(EXIN == ".TVN" ? *tvn : *dvk);
    }

    Step new_data_set() {
        const int n =
            choice({" Keine Datendatei gefunden!", " Es wird eine neue Datendatei erstellt.",
                    " Für Programm TALVORIN Zahl 0 oder für Programm DORVEK Zahl 1 "
                    "eingeben :>"});
        s_.steu.YJTV = n;
        EXAU = extension(n);
        a_.NAMAUS = base() + EXAU;
        say_lines(s_, {"", " ***> Neue Datendatei " + trimmed(a_.NAMAUS.str()) +
                               (n == 0 ? " für Programm TALVORIN" : " für Programm DORVEK")});
        s_.einaus.NDE = -std::abs(s_.einaus.NDE);
        zero_buffers();
        // The previews of the new data set are named after the file to be written.
        s_.windows->set_image_stem(stem(a_.NAMAUS.str()), s_.units.kept_files());
        r_.neu(s_, a_.NZ, a_.NN, a_.XB, a_.YB, a_.XBA, a_.YBA, a_.XF, a_.YF, a_.DE, a_.XFA, a_.YFA,
               a_.XV, a_.YV, a_.FV, a_.ZV, a_.EF, a_.BETF, a_.BFU, a_.EV, a_.BETV, a_.BVU, a_.XT,
               a_.YT, a_.XTT, a_.YTT, b_.XPLOT, b_.YPLOT, 6, a_.NAMAUS, a_.NSUP);
        if (s_.einaus.KRW < 0) return Step::Restart;
        s_.einaus.NDE = std::abs(s_.einaus.NDE);
        return written();
    }

    // Opens the file read on NDE and reads records Nr.1 to Nr.9; false after a
    // failed open (reported) or a faulty file (KRW negative).
    enum class Read { Ok, NotOpened, Faulty };
    Read read_data_set(const std::string& path) {
        if (!s_.units.open_data(s_.einaus.NDE, path)) {
            t21(trimmed(NAMEIN.str()));
            failed(platform::kDataFileRefused);
            return Read::NotOpened;
        }
        // What the analysis program refuses is read all the same, so that it can
        // be corrected; its message is shown once.
        if (!read_records()) {
            failed(platform::kDataFileRefused);
            return Read::Faulty;
        }
        report_refusal(r_.analysis_check_file(path, s_.steu.YJTV), false);
        return Read::Ok;
    }

    // Records Nr.1 to Nr.9 of the file open on NDE.
    bool read_records() {
        r_.eindat(s_, a_.NH, a_.XB, a_.YB, a_.XBA, a_.YBA, a_.XF, a_.YF, a_.DE, a_.XFA, a_.YFA,
                  a_.NN, a_.EF, a_.BETF, a_.BFU, a_.XV, a_.YV, a_.FV, a_.ZV, a_.FCSR, a_.NZ, a_.EV,
                  a_.BETV, a_.BVU, a_.XT, a_.YT, a_.XTT, a_.YTT, a_.PROJ, a_.BN, a_.EC, a_.PHIEFF,
                  a_.ALFE, a_.KDIN);
        return s_.einaus.KRW >= 0;
    }

    Step existing_data_set(const std::string& path) {
        say_lines(s_, {"", " Bearbeitung der Daten der vorhandenen Datei " + trimmed(NAMEIN.str()),
                       s_.steu.YJTV == 0 ? " für Programm TALVORIN" : " für Programm DORVEK"});
        switch (read_data_set(path)) {
            case Read::NotOpened:
                return Step::Banner;
            case Read::Faulty:
                return Step::Restart;
            case Read::Ok:
                break;
        }
        if (!preview()) return Step::NamePrompt;

        ask(s_, {"", " ***> Sollen die Daten der Datei " + trimmed(NAMEIN.str()),
                 "      (nebenstehender Querschnitts) bearbeitet werden ?", kYesNo});
        if (!input::yes(answer(s_))) {
            s_.units.close(s_.einaus.NDE);
            return Step::Banner;
        }
        ask(s_, {"", " ***> Sollen NUR DIE BELASTUNGSDATEN geändert ",
                 "      und alle anderen Querschnittsdaten beibehalten werden?", kYesNo});
        if (input::yes(answer(s_))) {
            KORR = 1;
            ask(s_, {"", " ***> Soll das Rechenprogramm gewechselt werden?", kYesNo});
            if (input::yes(answer(s_))) {
                KWEX = 1;
                EXAU = extension(s_.steu.YJTV == 0 ? 1 : 0);
            }
        }
        return Step::OutputName;
    }

    // The preview of the data set read, in a result frame opened anew. False
    // when the preview failed.
    bool preview() {
        WINMDI(s_.tvplot, s_.mdinit, s_.winset, s_.dims, a_.XB, a_.YB, 0.0f);
        input::close_result_frame(s_);
        input::open_result_frame(s_);
        s_.windows->set_image_stem(stem(NAMEIN.str()), s_.units.kept_files());
        s_.windows->name_next_plot("vorschau");
        NRP = 0;
        // The cage polygon has at most 19 points.
        NPL = s_.tbew.NTOB != 0 ? std::clamp(platform::itrunc(s_.aldi.XPL(20)), 0, 19) : 0;
        IPLDIM = std::max({s_.dims.NB + 1, NPL, s_.dims.NV, s_.dims.NF});
        zero_buffers();
        r_.preview(s_, a_.NH, s_.dims.NB, s_.dims.ND, s_.dims.NF, s_.dims.NV, s_.tbew.NTOB, a_.XBA,
                   a_.YBA, a_.XFA, a_.YFA, a_.XV, a_.YV, a_.XB, a_.YB, a_.XF, a_.YF, b_.XPLOT,
                   b_.YPLOT, 6, IPLDIM, NRP);
        if (s_.einaus.KRW < 0) {
            s_.einaus.KRW = std::abs(s_.einaus.KRW);
            return false;
        }
        return true;
    }

    Step output_name() {
        say_lines(s_, {"", " *****>> Bearbeitung der Eingabedatei  " + trimmed(NAMEIN.str()),
                       fields::line("(9X,'auf logischer Kanalnummer',I2)", {s_.einaus.NDE})});
        SCROLL();
        const std::string whole = base();
        if (IL > 26) IL = 26;
        // A numbered name keeps the first 26 characters of the base name; where
        // that cut takes away the separator of its folder, every numbered name
        // would lie in another folder, and where it leaves nothing but blanks
        // after the separator, every numbered name would lose the name of the
        // data set ("<folder>/_1.TVN"): the name is then asked for at once.
        const std::string cut = base();
        const std::size_t sep = cut.find_last_of("\\/");
        const std::size_t part = sep == std::string::npos ? 0 : sep + 1;
        if (sep == whole.find_last_of("\\/") &&
            cut.find_first_not_of(' ', part) != std::string::npos) {
            while (++IR <= 9) {
                a_.NAMAUS = base() + NR.substr(static_cast<std::size_t>(2 * (IR - 1)), 2) + EXAU;
                if (!input::taken(s_, trimmed(a_.NAMAUS.str()))) return Step::Writing;
            }
            say_lines(s_, {"", " ***> Die vorgesehene Erweiterung für den Namen der Ausgabedatei",
                           " ***> führt auf einen bereits vorhandenen Dateinamen !!",
                           " ***> Diese Datei würde überschrieben !!"});
        }
        IR = 10;
        for (;;) {
            ask(s_, {" NAMEN der AUSGABEDATEI (OHNE Extension .TVN oder .DVK) eingeben", " :>"});
            read_name();
            // A blank name would name the file by its extension alone.
            if (blank4(DNAM)) {
                say_lines(s_, {"", " ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***"});
                continue;
            }
            if (IL > ILM) {
                t7();
                continue;
            }
            if (unusable_name()) {
                t7_control();
                continue;
            }
            a_.NAMAUS = base() + EXAU;
            if (input::taken(s_, trimmed(a_.NAMAUS.str()))) {
                say_lines(s_, {"", " ***> Datei existiert schon und würde überschrieben !!"});
                continue;
            }
            IR = 0;
            return Step::Writing;
        }
    }

    Step writing() {
        r_.alt(s_, a_.BN, a_.NH, a_.NZ, a_.NN, a_.XB, a_.YB, a_.XBA, a_.YBA, a_.XF, a_.YF, a_.DE,
               a_.XFA, a_.YFA, a_.XV, a_.YV, a_.FV, a_.ZV, a_.FCSR, a_.EF, a_.BETF, a_.BFU, a_.EV,
               a_.BETV, a_.BVU, a_.XT, a_.YT, a_.XTT, a_.YTT, a_.PROJ, b_.XPLOT, b_.YPLOT, 6,
               a_.NAMAUS, a_.EC, a_.PHIEFF, a_.ALFE, a_.KDIN, a_.NSUP, KORR, KWEX);
        if (s_.einaus.KRW < 0) {
            s_.units.close(s_.einaus.NDE);
            return Step::Restart;
        }
        // A data set taken back to its correction keeps reading its own file.
        if (s_.held == InputState::Held::Unfit) return written();
        s_.units.close(s_.einaus.NDE);
        return written();
    }

    // After the dialogue of a data set: written, or held back and taken back.
    Step written() {
        const InputState::Held held = s_.held;
        s_.held = InputState::Held::None;
        switch (held) {
            case InputState::Held::None:
                return Step::AfterWriting;
            case InputState::Held::Unfit:
                // Its records are not written: the correction starts again from the
                // data set as it stands, with the file it was read from.
                if (!s_.units.data(s_.einaus.NDE).is_open()) return Step::Restart;
                KORR = 0;
                KWEX = 0;
                return Step::Writing;
            case InputState::Held::Refused:
                return refused();
            case InputState::Held::Unwritten:
                return other_name();
        }
        return Step::AfterWriting;
    }

    // The data set the analysis program refused: read back from its lines, as
    // the file just written is in the correction loop, and corrected; the file
    // still goes to the name it was meant for.
    Step refused() {
        const int NDE = std::abs(s_.einaus.NDE);
        s_.einaus.NDE = NDE;
        s_.units.data(NDE).set_lines(s_.held_lines);
        s_.held_lines.clear();
        if (!read_records()) return Step::Restart;
        KORR = 0;
        KWEX = 0;
        return Step::Writing;
    }

    // The file could not be made under its name: another name is asked with the
    // output-name prompt, and the data set is written there. RETURN discards it.
    Step other_name() {
        const std::vector<std::string> lines = std::move(s_.held_lines);
        s_.held_lines.clear();
        for (;;) {
            ask(s_, {" NAMEN der AUSGABEDATEI (OHNE Extension .TVN oder .DVK) eingeben", " :>"});
            SCROLL();
            read_name();
            if (blank4(DNAM)) {
                say(s_,
                    " ***> Die Datei " + trimmed(a_.NAMAUS.str()) + " wird NICHT gespeichert !!");
                failed(platform::kOutputLost);
                return Step::End;
            }
            if (IL > ILM) {
                t7();
                continue;
            }
            if (unusable_name()) {
                t7_control();
                continue;
            }
            const std::string name = base() + EXAU;
            if (input::taken(s_, name)) {
                say_lines(s_, {"", " ***> Datei existiert schon und würde überschrieben !!"});
                continue;
            }
            const int NTB = s_.einaus.NTB;
            if (s_.units.open_new(NTB, input::on_disk(s_, name))) {
                s_.units.write(NTB, lines);
                if (!s_.units.write_failed(NTB) && s_.units.finish(NTB)) {
                    a_.NAMAUS = name;
                    IR = 0;
                    return Step::AfterWriting;
                }
                s_.units.discard(NTB);
            }
            say_lines(s_, {"", " " + std::string(60, '*'),
                           " Fehler beim Schreiben der neuen Ausgabedatei", " " + name,
                           " " + std::string(60, '*')});
        }
    }

    Step after_writing() {
        s_.units.close(s_.einaus.NTB);
        SCROLL();
        ask(s_, {"", " ***> Soll die soeben neu erstellte Datendatei " + trimmed(a_.NAMAUS.str()),
                 "      korrigiert werden ?", kYesNo});
        if (!input::yes(answer(s_))) return Step::End;
        NAMEIN = a_.NAMAUS.str();
        const std::optional<std::string> path = input::existing(s_, trimmed(NAMEIN.str()));
        switch (read_data_set(path ? *path : input::on_disk(s_, trimmed(NAMEIN.str())))) {
            case Read::NotOpened:
                return Step::Banner;
            case Read::Faulty:
                return Step::Restart;
            case Read::Ok:
                break;
        }
        KWEX = 0;
        return Step::OutputName;
    }

    // After a data or dialogue error: the data set of this pass is not saved.
    Step restart() {
        failed(platform::kOutputLost);
        s_.einaus.KRW = std::abs(s_.einaus.KRW);
        say_lines(s_, {"", " ***> Datenfehler in Eingabe <***", ""});
        if (s_.einaus.NDE > 0) {
            s_.units.close(s_.einaus.NDE);
        } else {
            s_.einaus.NDE = std::abs(s_.einaus.NDE);
        }
        discard_unfinished();
        s_.held = InputState::Held::None;
        s_.held_lines.clear();
        return Step::Banner;
    }

    void finish() {
        t26();
        input::close_result_frame(s_);
        s_.units.close_all();
    }

    // A data file still being written never appears under its name.
    void discard_unfinished() {
        if (s_.units.discard(s_.einaus.NTB)) {
            say(s_, " ***> Die unvollständige Datei " + trimmed(a_.NAMAUS.str()) +
                        " wird NICHT gespeichert !!");
        }
    }

    void zero_buffers() {
        b_.XPLOT.fill(0.0);
        b_.YPLOT.fill(0.0);
    }

    InputState& s_;
    const input::DataSetRoutines& r_;
    input::SectionArrays a_;
    input::PlotBuffers b_;

    // Dialogue state.
    Text<32> DNAM;    // base name as typed, later a typed output name
    int IL = 0;       // its length in characters
    Text<32> NAMEIN;  // the data file read
    std::string EXIN = ".TVN";
    std::string EXAU = ".TVN";
    int NDOP = 0;  // data files found under the base name
    int IR = 0;    // last suffix tried
    int KORR = 0;  // 1: only the loads change
    int KWEX = 0;  // 1: the data set changes its target program
    int NPL = 0;
    int IPLDIM = 0;
    int NRP = 0;
    // The exit status: what the first failure of the run was, kDone without one.
    platform::ExitStatus status_ = platform::kDone;
};

}  // namespace

namespace input {

namespace {

std::vector<std::string> messages_of(DataFileCheck c) {
    if (c.accepted) return {};
    if (c.messages.empty()) c.messages.emplace_back(" *** Fehlerhafte Datendatei *** ");
    return c.messages;
}

}  // namespace

std::vector<std::string> analysis_refusal(const std::vector<std::string>& lines, int YJTV) {
    return messages_of(check_data_file(lines, YJTV));
}

std::vector<std::string> analysis_refusal_of_file(const std::string& path, int YJTV) {
    return messages_of(check_data_file_at(path, YJTV));
}

}  // namespace input

int EIN_DVKTVN(InputState& s) {
    return EIN_DVKTVN(s, input::DataSetRoutines{});
}

int EIN_DVKTVN(InputState& s, const input::DataSetRoutines& routines) {
    Dialog d(s, routines);
    return d.run();
}
