// Whole dialogues of talvorin, run in-process with scripted answers in a fresh
// folder holding the data files.
#include <map>

#include "dialogue_harness.hpp"

// minimal.TVN: the twelve-line file of a rectangle with two bars, C30/37, kN, one load case.
TEST(Dialogue, MinimalFileIsReadToItsEnd) {
    Dialogue d;
    d.put("minimal.TVN", "minimal.TVN");
    EXPECT_EQ(d.run(file_run("minimal")), 0);
    EXPECT_TRUE(d.has(" *****>> Eingabedatei minimal.TVN auf log. Kanalnr. 1\n"));
    EXPECT_TRUE(d.has(" *****>> Ausgabedatei minimal.ERG auf log. Kanalnr. 4\n"));
    // The control and load line are read as one load case, computed once.
    EXPECT_EQ(d.state().steu.LU, 1);
    EXPECT_EQ(d.state().last.GAMVU, 1.0f);
    EXPECT_EQ(d.count(" Weiter mit RETURN"), 1);
    EXPECT_TRUE(d.has(" Soll noch ein Lastfall hier am Bildschirm eingegeben werden?"));
    EXPECT_TRUE(d.has(" ENDE der Berechnungen für Datendatei : minimal.TVN"));
    EXPECT_TRUE(d.has(" Soll ein weiteres Beispiel gerechnet werden?"));
    EXPECT_NE(d.out().rfind(kProgramEnd), std::string::npos);
    const std::string erg = d.read("minimal.ERG");
    EXPECT_NE(erg.find("SEITE     1\n"), std::string::npos);
    EXPECT_NE(erg.find("DATUM 05.03.2024\n"), std::string::npos);
    EXPECT_NE(erg.find("ZEIT   10:11:12\n"), std::string::npos);
    EXPECT_NE(erg.find("      Rechteck 0,30 x 0,60 m, C30/37, zwei Stäbe, ein Lastfall"),
              std::string::npos);
    EXPECT_NE(erg.find("      ITERATIONSSCHRANKEN\n"), std::string::npos);
    EXPECT_EQ(d.err(), "");
}

// damaged/trailing_blank_lines.TVN: minimal.TVN with blank lines after its one
// load case, as an editor may save it.
TEST(Dialogue, BlankLinesAfterTheLastLoadCaseEndTheFile) {
    Dialogue d;
    d.put("damaged/trailing_blank_lines.TVN", "trailing.TVN");
    EXPECT_EQ(d.run(file_run("trailing")), 0);
    EXPECT_EQ(d.count(" Weiter mit RETURN"), 1);  // one load case, no phantom of zeros
    EXPECT_TRUE(d.has(" ENDE der Berechnungen für Datendatei : trailing.TVN"));
    EXPECT_EQ(d.err(), "");
}

TEST(Dialogue, ScreenOutputSkipsTheSettings) {
    Dialogue d;
    d.put("minimal.TVN", "minimal.TVN");
    EXPECT_EQ(d.run(screen_run("minimal")), 0);
    EXPECT_EQ(d.state().einaus.KSGR, 20000);
    EXPECT_FALSE(d.has("Folgende Standard-Einstellungen"));
    EXPECT_TRUE(
        d.has(" Die DATEN werden von einer DATENDATEI der Form   xxxxxxxxx.TVN  eingelesen.\n"
              " Die Extension  .TVN  darf nicht mit angegeben werden.\n"));
    EXPECT_TRUE(d.has("      ITERATIONSSCHRANKEN\n"));  // the report goes to the screen
    EXPECT_FALSE(d.exists("minimal.ERG"));
    EXPECT_EQ(d.count(" Weiter mit RETURN"), 0);

    // The next example starts again with 66 lines per page.
    Dialogue d2;
    d2.put("minimal.TVN", "minimal.TVN");
    std::vector<std::string> answers = screen_run("minimal");
    answers.back() = "j";
    EXPECT_EQ(d2.run(answers + file_run("minimal")), 0);
    EXPECT_EQ(d2.count(" --> Seitenvorschub erfolgt nach  66 Zeilen\n"), 1);
    EXPECT_EQ(d2.state().einaus.KSGR, 66);
    EXPECT_TRUE(d2.exists("minimal.ERG"));
}

TEST(Dialogue, AnswersThatEndTheProgramAtTheFirstPrompt) {
    struct Case {
        std::string name;
        bool ends;
    };
    const Case cases[] = {{"ENDE", true},   {"ende", true},        {"    ", true}, {"", true},
                          {"ENDEXY", true}, {"    minimal", true}, {"Ende", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialogue d;
        d.put("minimal.TVN", "minimal.TVN");
        // A name that does not end the program is searched; then the path prompt
        // and a blank name end it, as a run whose data file was never read.
        EXPECT_EQ(d.run({"b", c.name, "", ""}), c.ends ? 0 : platform::kDataFileRefused);
        EXPECT_EQ(d.has(kNotFound), !c.ends);
        EXPECT_FALSE(d.has("Eingabedatei"));
        EXPECT_NE(d.out().rfind(kProgramEnd), std::string::npos);
    }
}

TEST(Dialogue, EndeAfterThePathPromptIsAFileName) {
    Dialogue d;
    d.put("minimal.TVN", "ENDE.TVN");
    EXPECT_EQ(d.run({"b", "fehlt", "", "ENDE", "", "", "", ""}), 0);
    EXPECT_TRUE(
        d.has(" ------->  DATEI  fehlt.TVN                       \n"
              "           im aktuellen Directory nicht gefunden\n"));
    EXPECT_TRUE(d.has(" *****>> Eingabedatei ENDE.TVN auf log. Kanalnr. 1\n"));
    EXPECT_TRUE(d.has(" ENDE der Berechnungen für Datendatei : ENDE.TVN"));
}

TEST(Dialogue, MissingDataFileLeadsThroughThePathPrompt) {
    Dialogue d;
    d.put("minimal.TVN", "minimal.TVN");
    EXPECT_EQ(d.run({"", "", "fehlt", "", "minimal", "", "", "", "", ""}), 0);
    EXPECT_TRUE(
        d.has(" Zuerst nur neuen PFADNAMEN eingeben!\n"
              " (Beachte : Gesamtname maximal 32 Zeichen !!)\n"
              " Drücken der RETURN-Taste heisst aktuelles Directory !\n"
              " PFADNAMEN eingeben >\n"
              " Jetzt neuen DATEINAMEN eingeben!\n"
              " Drücken der RETURN-Taste heisst Programmende ! >\n"
              " *****>> Eingabedatei minimal.TVN"));
    EXPECT_TRUE(d.exists("minimal.ERG"));
}

// A script that misspells its data file must not read success: a name not
// found ends the run with the status of a refused data file unless a data file
// is read in its place before the program ends.
TEST(Dialogue, NameNotFoundEndsAsARefusedDataFileUnlessOneIsReadInItsPlace) {
    struct Case {
        const char* what;
        std::vector<std::string> answers;
        int status;
    };
    const std::vector<std::string> minimal_after_prompt = {"minimal", "", "", "", ""};
    const std::vector<Case> cases = {
        {"RETURN at the name prompt", {"b", "fehlt", "", ""}, platform::kDataFileRefused},
        {"ENDE at the next example's prompt after a refused name",
         {"b", "fehlt", "", "x\x01", "b", "ENDE"},
         platform::kDataFileRefused},
        {"name corrected at the prompt", std::vector<std::string>{"b", "fehlt", ""} + minimal_after_prompt,
         platform::kDone},
        {"another data file read in the next example",
         std::vector<std::string>{"b", "fehlt", "", "x\x01"} + screen_run("minimal"),
         platform::kDone},
        {"an example read, the next one's name not found",
         std::vector<std::string>{"b", "minimal", "", "", "", "j", "b", "fehlt", "", ""},
         platform::kDataFileRefused},
        // A name refused as too long is a name given and never read.
        {"a name too long, then RETURN", {"b", std::string(40, 'a'), "b", ""},
         platform::kDataFileRefused},
        {"a name too long, then a data file read",
         std::vector<std::string>{"b", std::string(40, 'a')} + screen_run("minimal"),
         platform::kDone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogue d;
        d.put("minimal.TVN", "minimal.TVN");
        EXPECT_EQ(d.run(c.answers), c.status) << d.out();
        EXPECT_TRUE(d.has(kNotFound) || d.has(kTooLong));
        EXPECT_EQ(d.err(), "");
    }
}

TEST(Dialogue, FullNameAfterThePathPromptHasAtMost32Characters) {
    const std::string folder = "verzeichnis_20_zeich";  // 20 characters
    ASSERT_EQ(folder.size(), 20u);
    {
        // 20 + 7 + 5 = 32: accepted; the result file lies beside the data file.
        Dialogue d;
        d.put("minimal.TVN", folder + "/abcdefg.TVN");
        EXPECT_EQ(d.run({"", "", "fehlt", folder, "abcdefg", "", "", "", "", ""}), 0);
        EXPECT_TRUE(d.has(" *****>> Eingabedatei " + folder + "\\abcdefg.TVN auf log."));
        EXPECT_TRUE(d.has(" *****>> Ausgabedatei " + folder + "\\abcdefg.ERG auf log."));
        EXPECT_TRUE(d.exists(folder + "/abcdefg.ERG"));
    }
    {
        // 20 + 8 + 5 = 33: refused, and the example starts again; ended there,
        // no data file was read in place of the one not found.
        Dialogue d;
        d.put("minimal.TVN", folder + "/abcdefgh.TVN");
        EXPECT_EQ(d.run({"b", "fehlt", folder, "abcdefgh", "b", "ENDE"}),
                  platform::kDataFileRefused);
        EXPECT_TRUE(d.has(kTooLong));
        EXPECT_EQ(d.count(kHeading), 2);
        EXPECT_FALSE(d.has("Eingabedatei"));
    }
}

TEST(Dialogue, LongNameAtTheFirstPromptIsRefusedNeverCut) {
    // The name and ".TVN" may fill the 32 characters of a full name: 28 fit,
    // 29 are refused, never cut.
    const std::string name29(29, 'a');
    const std::string name28(28, 'b');
    Dialogue d;
    d.put("minimal.TVN", name29 + ".TVN");
    d.put("minimal.TVN", name28 + ".TVN");
    // Refused, and the program ended before a data file was read in its place.
    EXPECT_EQ(d.run({"b", name29, "b", "ENDE"}), platform::kDataFileRefused);
    EXPECT_TRUE(d.has(kTooLong));
    EXPECT_FALSE(d.has("Eingabedatei"));
    EXPECT_EQ(d.count(kHeading), 2);

    EXPECT_EQ(d.run(file_run(name28)), 0);
    EXPECT_FALSE(d.has(kTooLong));
    EXPECT_TRUE(d.has(" *****>> Eingabedatei " + name28 + ".TVN auf log. Kanalnr. 1\n"));
    EXPECT_TRUE(d.exists(name28 + ".ERG"));
    EXPECT_FALSE(d.exists(name29 + ".ERG"));
}

TEST(Dialogue, RememberedPathServesLaterExamplesWithinTheLengthLimit) {
    const std::string folder = "verzeichnis_20_zeich";
    Dialogue d;
    d.put("minimal.TVN", folder + "/abcdefg.TVN");
    d.put("minimal.TVN", folder + "/klein12345.TVN");
    std::vector<std::string> first = {"b", "fehlt", folder, "abcdefg", "", "", "", "j"};
    // Second example: found under the remembered path without a prompt.
    std::vector<std::string> second = {"b", "abcdefg", "", "", "", "j"};
    // Third: 10 + 20 + 5 > 32, so the remembered path is not tried; the name is
    // not found and a blank name ends the program without its data file.
    std::vector<std::string> third = {"b", "klein12345", "", "    "};
    EXPECT_EQ(d.run(first + second + third), platform::kDataFileRefused);
    EXPECT_EQ(d.count(" *****>> Eingabedatei " + folder + "\\abcdefg.TVN"), 2);
    EXPECT_EQ(d.count(kNotFound), 2);
    EXPECT_TRUE(d.has(" ------->  DATEI  klein12345.TVN"));
    EXPECT_FALSE(d.has("Eingabedatei " + folder + "\\klein12345.TVN"));
}

TEST(Dialogue, NameTypedInLowerCaseFindsTheFile) {
    Dialogue d;
    d.put("minimal.TVN", "RECHTECK.TVN");
    EXPECT_EQ(d.run(file_run("rechteck")), 0);
    EXPECT_TRUE(d.has(" *****>> Eingabedatei RECHTECK.TVN auf log. Kanalnr. 1\n"));
    EXPECT_TRUE(d.has(" *****>> Ausgabedatei RECHTECK.ERG auf log. Kanalnr. 4\n"));
    EXPECT_TRUE(d.exists("RECHTECK.ERG"));
}

TEST(Dialogue, DateTypedOnceStaysInLaterExamples) {
    Dialogue d;
    d.put("minimal.TVN", "A.TVN");
    d.put("minimal.TVN", "B.TVN");
    // First example: change the settings, type the date, keep page and lines.
    const std::vector<std::string> first = {"", "j", "01-SEPT-88", "", "", "A",
                                            "", "",  "",           "", "j"};
    EXPECT_EQ(d.run(first + file_run("B")), 0);
    for (const char* erg : {"A.ERG", "B.ERG"}) {
        SCOPED_TRACE(erg);
        const std::string text = d.read(erg);
        EXPECT_NE(text.find("DATUM 01-SEPT-88\n"), std::string::npos);
        EXPECT_EQ(text.find("05.03.2024"), std::string::npos);
    }
}

TEST(Dialogue, SettingsAnswersThatAreNoNumbersAreAskedAgain) {
    Dialogue d;
    d.put("minimal.TVN", "minimal.TVN");
    const std::vector<std::string> answers = {"",        "j", "", "x", "3", "abc", "40",
                                              "minimal", "",  "", "",  "",  ""};
    EXPECT_EQ(d.run(answers), 0);
    EXPECT_EQ(d.count(" Bitte neu eingeben\n"), 2);
    EXPECT_EQ(d.state().einaus.KSGR, 40);
    // A positive first page continues the previous numbering: from 1 in the first example.
    EXPECT_NE(d.read("minimal.ERG").find("SEITE     1\n"), std::string::npos);
}

TEST(Dialogue, LoadCaseTypedOnTheScreenAfterTheFilesLastOne) {
    Dialogue d;
    d.put("minimal.TVN", "minimal.TVN");
    const std::vector<std::string> answers = {
        "",           "",    "minimal", "",      "",  "",   // file output, the file's load case
        "j",                                                // a load case on the screen
        "",                                                 // close the explanation window
        "",                                                 // keep the control numbers
        "fünfzig",    "50.", "0.",      "-100.", "2", "1",  // NEX: 2 is refused
        "0.15,0.30,",
        "",                 // pause after the load case
        "",           ""};  // no further load case, no further example
    EXPECT_EQ(d.run(answers), 0);
    EXPECT_TRUE(
        d.has(" Vorhandene Werte:\n"
              " - für die Steuerung des Berechnungsablaufs : LU =   1\n"));
    EXPECT_TRUE(d.has(" Hauptbiegemoment My um y-Achse in [kNm] eingeben :>"));
    EXPECT_TRUE(d.has(" Normalkraft N (Zugkraft positiv) in [kN] eingeben:>"));
    EXPECT_EQ(d.count(" Bitte neu eingeben\n"), 1);
    EXPECT_TRUE(
        d.has("\n ***> Fehlerhafte Eingabe - INTEGER!\n"
              "      Nur  0 oder 1  erlaubt - Bitte neu eingeben !! <***\n"));
    EXPECT_FALSE(d.has("Teilsicherheitsfaktor für Einwirkung aus Vorspannung"));
    EXPECT_EQ(d.count(" Soll noch ein Lastfall hier am Bildschirm eingegeben werden?"), 2);
    EXPECT_EQ(d.count(" Weiter mit RETURN\n"), 2);
    // The explanation window of the control numbers between the values in force and
    // the correction question.
    const std::size_t values = d.out().find(" Vorhandene Werte:");
    const std::size_t window = d.out().find("Kap. 3,Nr.V11 <--");
    const std::size_t wait = d.out().find(" Weiter mit RETURN :>");
    const std::size_t question = d.out().find(" Sollen die vorstehenden Werte korrigiert werden ?");
    EXPECT_LT(values, window);
    EXPECT_LT(window, wait);
    EXPECT_LT(wait, question);
    EXPECT_NE(question, std::string::npos);
    const rec::LAST& L = d.state().last;
    EXPECT_EQ(L.AMX, 50.0f);
    EXPECT_EQ(L.AMY, 0.0f);
    EXPECT_EQ(L.ANK, -100.0f);
    EXPECT_EQ(L.NEX, 1);
    EXPECT_EQ(L.XNK, 0.15f);
    EXPECT_EQ(L.YNK, 0.30f);
    EXPECT_EQ(d.state().steu.LU, 1);
}

TEST(Dialogue, FaultyLinesOfTheDataFile) {
    struct Case {
        const char* record;
        const char* fixture;
        std::vector<std::pair<int, std::string>> lines;  // line number (from 1) and new text
        std::string message;
        bool indented;      // echo of the bar and tendon readers
        bool program_ends;  // control and load lines end the program
    };
    const Case cases[] = {
        {"Nr.2",
         "minimal.TVN",
         {{2, "         4         x"}},
         "\n ***> Fehlerhafte Daten bei Steuerzahlen für\n"
         "      NB,NF,NV,NH,NS,KEH,NTOB,LWGS,LTAB,STKR,FKMZ\n"
         "      siehe Eingabe-Beschreibung Kap. 3,Nr.2     <***\n\n",
         false,
         false},
        {"Nr.3",
         "minimal.TVN",
         {{3, "      0.00      0.6o"}},
         "\n ***> Fehlerhafte Koordinaten bei Betonquerschnitt\n"
         "      siehe Eingabe-Beschreibung Kap. 3,Nr.3       <***\n\n",
         false,
         false},
        {"Nr.4",
         "minimal.TVN",
         {{4, "     3O37. 0"}},
         "\n ***> Fehlerhafte Kenndaten für Beton\n"
         "      siehe Benutzeranleitung Kap. 3,Nr.4 <***\n\n",
         false,
         false},
        {"Nr.4.1",
         "full.TVN",
         {{5, "      13O."}},
         "\n ***> Fehlerhafte Daten bei Sonderbeton\n"
         "      siehe Benutzeranleitung Kap. 3,Nr.4.1 <***\n\n",
         false,
         false},
        {"coefficients",
         "full.TVN",
         {{7, "               0.8E0             -0.16x0"}},
         "\n ***> Fehlerhafte Daten bei Sonderbeton Koeffizienten\n"
         "      siehe Benutzeranleitung Kap. 3,Nr.4.1      <***\n\n",
         false,
         false},
        {"Nr.4.2",
         "full.TVN",
         {{8, "   2.   a."}},
         "\n ***> Fehlerhafte Daten bei U H F B  Faserangaben\n"
         "      siehe Benutzeranleitung Kap. 3,Nr.4.2 <***\n\n",
         false,
         false},
        {"Nr.4.3",
         "full.TVN",
         {{9, "R      7O."}},
         "\n ***> Fehlerhafte Kenndaten bei Zahlen für Kriechen\n"
         "      siehe Benutzeranleitung Kap. 3,Nr.4.3    <***\n\n",
         false,
         false},
        {"Nr.5",
         "minimal.TVN",
         {{5, "     0.0x"}},
         "\n ***> Fehlerhafte Daten bei Randverzerrungen\n"
         "      siehe Benutzeranleitung Kap. 3,Nr.5    <***\n\n",
         false,
         false},
        {"Nr.6",
         "minimal.TVN",
         {{6, "       1.5         y"}},
         "\n ***> Fehlerhafte Daten bei Sicherheitsbeiwerten\n"
         "      siehe Benutzeranleitung Kap. 3,Nr.6        <***\n\n",
         false,
         false},
        {"Nr.7",
         "minimal.TVN",
         {{7, "      0.05      0.55       2O."}},
         "\n ***> Fehlerhafte Koordinaten  oder Durchmesser\n"
         "      bei schlaffer Bewehrung\n"
         "      siehe Benutzeranleitung Kap. 3,Nr.7       <***\n\n",
         true,
         false},
        {"group end",
         "minimal.TVN",
         {{8, "         x"}},
         "\n ***> Fehlerhafte Angabe bei der Anzahl der vorstehenden Bewehrung\n"
         "      Die Zahl muss eine INTEGER-Zahl sein !!!\n"
         "      siehe Benutzeranleitung Kap. 3, nach Nr.8                    <***\n\n",
         false,
         false},
        {"group values",
         "minimal.TVN",
         {{9, "     2.0E8     5.0E5    5.25F5"}},
         "\n ***> Fehlerhafte Eingabe von E-Modul, Fliess- und\n"
         "      Bruchspannung der vorstehenden Bewehrung\n"
         "      siehe Benutzeranleitung Kap. 3, nach Nr.8    <***\n\n",
         false,
         false},
        {"Nr.8",
         "full.TVN",
         {{15, "      0.10      0.4O"}},
         "\n ***> Fehlerhafte Koordinaten, Fläche oder Vorspannkraft\n"
         "      der vorgespannten Bewehrung\n"
         "      siehe Benutzeranleitung Kap. 3,Nr.8                 <***\n\n",
         true,
         false},
        {"loss factor",
         "full.TVN",
         {{16, "      0.1S"}},
         "\n ***> Fehlerhafte Eingabe der Spannkraftverlustes infolge C+S+R\n"
         "      siehe Benutzeranleitung Kap. 3,Nr.8                   <***\n\n",
         true,
         false},
        {"Nr.9",
         "full.TVN",
         {{20, "        8.      0.2O"}},
         "\n ***> Fehlerhafte Daten bei Torsionsbewehrung\n"
         "      siehe Benutzeranleitung Kap. 3,Nr.9     <***\n\n",
         false,
         false},
        {"Nr.10",
         "minimal.TVN",
         {{10, "    0.0l"}},
         "\n ***> Fehlerhafte Daten bei Iterationsschranken\n"
         "      siehe Benutzeranleitung Kap. 3,Nr.10      <***\n\n",
         false,
         false},
        {"Nr.11",
         "minimal.TVN",
         {{11, "         l"}},
         "\n ***> Fehlerhafte Daten bei Steuerzahlen LU,LI,LM\n"
         "      siehe Eingabe-Beschreibung Kap. 3,Nr.V11    <***\n",
         false,
         true},
        {"Nr.12",
         "minimal.TVN",
         {{11, "         0"}, {12, "      1OO."}},
         "\n ***> Fehlerhafte Angaben bei Belastungsgrößen\n"
         "      siehe Eingabe-Beschreibung Kap. 3,Nr.V12    <***\n",
         false,
         true},
        // An unreadable load line is never computed, whatever LU asks for.
        {"Nr.12 under LU 1",
         "minimal.TVN",
         {{11, "         1"}, {12, "      1OO."}},
         "\n ***> Fehlerhafte Angaben bei Belastungsgrößen\n"
         "      siehe Eingabe-Beschreibung Kap. 3,Nr.V12    <***\n",
         false,
         true},
        {"Nr.12 under LU -2",
         "minimal.TVN",
         {{11, "        -2"}, {12, "      1OO."}},
         "\n ***> Fehlerhafte Angaben bei Belastungsgrößen\n"
         "      siehe Eingabe-Beschreibung Kap. 3,Nr.V12    <***\n",
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        std::vector<std::string> lines = Dialogue::lines_of(c.fixture);
        for (const auto& [number, text] : c.lines)
            lines[static_cast<std::size_t>(number - 1)] = text;
        const std::string& faulty = c.lines.back().second;
        Dialogue d;
        d.write("f.TVN", lines);
        EXPECT_EQ(d.run({"b", "f", "", "", "", ""}), platform::kDataFileRefused);
        // The group reader echoes without an empty line before the heading.
        const bool group = std::string(c.record).rfind("group", 0) == 0;
        const std::string echo = c.indented ? indented_echo(faulty)
                                 : group    ? plain_echo(faulty).substr(1)
                                            : plain_echo(faulty);
        if (c.program_ends) {
            // The program ends after the echo; no further example is offered.
            EXPECT_TRUE(d.has(c.message + echo + "\n" + kProgramEnd));
            EXPECT_FALSE(d.has("Soll ein weiteres Beispiel"));
            EXPECT_FALSE(d.has(kFaultyFile));
        } else {
            EXPECT_TRUE(d.has(c.message + echo + kFaultyFile));
            EXPECT_FALSE(d.has("ITERATIONSSCHRANKEN"));  // no later record was read
            EXPECT_FALSE(d.has("Pause zum Anschauen"));
            EXPECT_TRUE(d.has(" Soll ein weiteres Beispiel gerechnet werden?"));
        }
    }
}

TEST(Dialogue, EmptyDataFileIsAFaultyDataFile) {
    Dialogue d;
    d.write("leer.TVN", {});
    EXPECT_EQ(d.run({"b", "leer", ""}), platform::kDataFileRefused);
    EXPECT_TRUE(d.has("\n Die Datendatei endet vorzeitig\n\n" + kFaultyFile));
}

TEST(Dialogue, ClassNotInTheCatalogueInScreenOutputKeepsTheConsole) {
    Dialogue d;
    std::vector<std::string> lines = Dialogue::lines_of("minimal.TVN");
    lines[3] = "     9105. 0";
    d.write("f.TVN", lines);
    d.put("minimal.TVN", "minimal.TVN");
    EXPECT_EQ(d.run(std::vector<std::string>{"b", "f", "j"} + screen_run("minimal")),
              platform::kDataFileRefused);
    // The result unit is the console: the line appears for it and for the console.
    EXPECT_EQ(d.count("\n  ****>> Abbruch UP BEKLASSE - Betonklasse falsch <<****\n"), 2);
    EXPECT_TRUE(d.has(kFaultyFile));
    EXPECT_TRUE(d.has(" ENDE der Berechnungen für Datendatei : minimal.TVN"));
}

TEST(Dialogue, ResultFileThatCannotBeCreatedRestartsTheExample) {
    Dialogue d;
    d.put("minimal.TVN", "minimal.TVN");
    fs::create_directories(d.dir() / "minimal.ERG");  // a folder in the way
    EXPECT_EQ(d.run(std::vector<std::string>{"", "", "minimal"} + screen_run("minimal")),
              platform::kOutputLost);
    EXPECT_TRUE(d.has("\n ------->  ERGEBNISDATEI  minimal.ERG  kann nicht angelegt werden\n"));
    EXPECT_EQ(d.count(kHeading), 2);
    EXPECT_TRUE(d.has(" ENDE der Berechnungen für Datendatei : minimal.TVN"));
}

TEST(Dialogue, PageHeaderFileIsReadAtStart) {
    Dialogue d;
    d.put("minimal.TVN", "minimal.TVN");
    d.write("SEITENKOPF.TXT", {"frei", "Ingenieurbüro Beispiel", "Projekt Brücke"});
    EXPECT_EQ(d.run(file_run("minimal")), 0);
    EXPECT_TRUE(d.has("\n *****>> Kopfzeilen von Eingabedatei  SEITENKOPF.TXT  gelesen\n"));
    EXPECT_NE(d.read("minimal.ERG").find("      Ingenieurbüro Beispiel"), std::string::npos);
}

TEST(Dialogue, EndOfConsoleInputEndsTheProgramWithoutTheUnfinishedReport) {
    Dialogue d;
    d.put("minimal.TVN", "minimal.TVN");
    // The answers stop at the question for a screen load case.
    EXPECT_EQ(d.run({"", "", "minimal", "", "", ""}), 1);
    EXPECT_NE(d.out().rfind(kProgramEnd), std::string::npos);
    EXPECT_EQ(std::count(d.err().begin(), d.err().end(), '\n'), 1);
    // The example had not ended: no result file takes the name.
    EXPECT_FALSE(d.exists("minimal.ERG"));
}

// full.TVN: special UHPC with fibres and creep data, tendons with the loss-factor
// line, bars, torsion reinforcement by zones: every optional record present.
TEST(Dialogue, FileWithEveryOptionalRecordIsReadToItsEnd) {
    Dialogue d;
    d.put("full.TVN", "full.TVN");
    EXPECT_EQ(d.run(screen_run("full")), 0);
    EXPECT_FALSE(d.has(kFaultyFile));
    EXPECT_TRUE(d.has("TORSIONSBEWEHRUNG"));
    EXPECT_TRUE(d.has("ITERATIONSSCHRANKEN"));
    EXPECT_TRUE(d.has(" ENDE der Berechnungen für Datendatei : full.TVN"));
}

TEST(Dialogue, ControlLineWithoutItsLoadLine) {
    struct Case {
        const char* LU;
        int computed;  // load cases computed in file output (each ends with a pause)
        bool no_load_case_notice;
        bool section_values;  // the gross-section block in the result file
        bool load_block;      // the load block with zero loads
    };
    // -2: section values only, no pause and the notice; 1: computed with zero
    // loads; 0: the data end at the control line.
    const Case cases[] = {
        {"-2", 0, true, true, false}, {"1", 1, false, false, true}, {"0", 0, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.LU);
        std::vector<std::string> lines = Dialogue::lines_of("minimal.TVN");
        lines[10] = std::string(10 - std::string(c.LU).size(), ' ') + c.LU;
        lines.pop_back();
        Dialogue d;
        d.write("f.TVN", lines);
        std::vector<std::string> answers = {"", "", "f", "", ""};
        for (int i = 0; i < c.computed; ++i) answers.push_back("");
        answers.insert(answers.end(), {"", ""});
        EXPECT_EQ(d.run(answers), 0);
        EXPECT_EQ(d.count(" Weiter mit RETURN"), c.computed);
        EXPECT_EQ(d.has(" Es ist KEIN LASTFALL angegeben!\n"), c.no_load_case_notice);
        EXPECT_TRUE(d.has(" Soll noch ein Lastfall hier am Bildschirm eingegeben werden?"));
        EXPECT_TRUE(d.has(" ENDE der Berechnungen für Datendatei : f.TVN"));
        const std::string erg = d.read("f.ERG");
        EXPECT_EQ(erg.find("QUERSCHNITTSWERTE DES BETONS OHNE BEWEHRUNG") != std::string::npos,
                  c.section_values);
        EXPECT_EQ(erg.find("      MOMENTE My =      0.000 kNm     Mz =      0.000 kNm\n"
                           "\n"
                           "      Die NORMALKRAFT  N =      0.000 kN") != std::string::npos,
                  c.load_block);
    }
}

TEST(Dialogue, OutputChoiceByTheFirstCharacterOfTheAnswer) {
    struct Case {
        std::string answer;
        bool screen;
    };
    // B or b, also as the start of a longer answer, choose the screen; a leading
    // blank or any other character chooses the result file.
    const Case cases[] = {{"B", true},   {"b", true},  {"Bildschirm", true},
                          {" b", false}, {"x", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.answer + "'");
        Dialogue d;
        d.put("minimal.TVN", "minimal.TVN");
        std::vector<std::string> answers = c.screen ? screen_run("minimal") : file_run("minimal");
        answers.front() = c.answer;
        EXPECT_EQ(d.run(answers), 0);
        EXPECT_EQ(d.has("Folgende Standard-Einstellungen"), !c.screen);
        EXPECT_EQ(d.exists("minimal.ERG"), !c.screen);
        EXPECT_EQ(d.state().einaus.KSGR, c.screen ? 20000 : 66);
    }
}

// minimal.TVN with two load cases: the second control line carries text beyond
// its four fields, and its load line cannot be read from the third field on.
TEST(Dialogue, UnreadableLoadLineOfAnUltimateLoadCaseEndsTheProgram) {
    std::vector<std::string> lines = Dialogue::lines_of("minimal.TVN");
    lines[11] = "      100.        5.       50.        0.        0.         0      1.35";
    const std::string faulty = "       80.       10.      3x.       0.1";
    lines.push_back("         2         0         0         0   Text hinter den Steuerzahlen");
    lines.push_back(faulty);
    Dialogue d;
    d.write("f.TVN", lines);
    // File output: two plot pauses, the pause after the first load case.
    EXPECT_EQ(d.run({"", "", "f", "", "", ""}), platform::kDataFileRefused);
    EXPECT_EQ(d.count(" Weiter mit RETURN"), 1);
    EXPECT_TRUE(
        d.has("\n ***> Fehlerhafte Angaben bei Belastungsgrößen\n"
              "      siehe Eingabe-Beschreibung Kap. 3,Nr.V12    <***\n" +
              plain_echo(faulty) + "\n" + kProgramEnd));
    EXPECT_FALSE(d.has("Soll ein weiteres Beispiel"));
    // The first load case is in the result file, the second is not.
    const std::string erg = d.read("f.ERG");
    EXPECT_NE(erg.find("ÄUSSERE BELASTUNG My,Mz,N - Lastfall 0"), std::string::npos);
    EXPECT_EQ(erg.find("Lastfall 1"), std::string::npos);
}

// One file per concrete of the data-file grammar, read through the whole program
// in file output: the result file holds the concrete block of its standard, the
// reinforcement echo and the iteration limits, and nothing is reported as faulty.
TEST(Dialogue, EveryKindOfConcreteIsReadAndReported) {
    const std::string title = "Rechteck 0,40 x 0,80 m";
    const std::string nr2 = "         4         2         0         0    0    2         0";
    const std::string nr3 =
        "      0.00      0.80      0.00      0.00      0.40      0.00      0.40      0.80";
    const std::string strains = "     0.025   -0.0020   -0.0035     0.025   -0.0023   -0.0035";
    const std::string bars = "      0.05      0.75       25.      0.35      0.75       25.";
    const std::string group = "     2.0E8     5.0E5    5.25E5";
    const std::string load = "      350.        0.        0.";
    struct Case {
        const char* what;
        std::vector<std::string> material;  // records Nr.4 to Nr.6
        std::vector<std::string> expected;  // texts of the result file
    };
    const std::vector<Case> cases = {
        {"DIN 1045-1 catalogue class",
         {"     3037. 0", "", ""},
         {"Werkstoffverhalten nach DIN1045-1:2008-08", "BETON-WERKSTOFFVERHALTEN FÜR  C 30/ 37"}},
        {"DIN EN 1992-1-1 catalogue class",
         {"     3545. 1", "", ""},
         {"Werkstoffverhalten nach DIN EN 1992-1-1:2011-01",
          "BETON-WERKSTOFFVERHALTEN FÜR  C 35/ 45"}},
        {"DIN EN 1992-1-1 with the uniform safety factor",
         {"     3545. 1", "", "                                                            1.3"},
         {"einheitlicher Teilsicherheitsbeiwert gamma,R = 1.30"}},
        {"special concrete under DIN 1045-1 with derived laws",
         {"    -4050. 0",
          "       40.       48.        0.        0.        0.        0.        0.        0.",
          strains, ""},
         {" SONDERBETON ", "stoffverhalten in Anlehnung an DIN1045-1:2008-08 Tabelle 9"}},
        {"special concrete under DIN EN 1992-1-1 with user polynomials",
         {"    -4050. 1",
          "       40.       48.       35.        0.        0.        0.        0.        1.",
          "               1.0E0             -0.25E0                  0.                  0.",
          "               0.8E0             -0.16E0                  0.                  0.",
          strains, ""},
         {" SONDERBETON ", "eingelesene Koeffizienten für"}},
        {"ultra-high-performance class without fibres",
         {"   150165. 2", "", ""},
         {"*** UHFB ***  Werkstoffverhalten nach DIN EN 1992-1-1:2011-01  *** UHFB ***",
          "VERHALTEN FÜR  C150/165 - L0"}},
    };
    for (const Case& c : cases) {
        Dialogue d;
        std::vector<std::string> lines = {title, nr2, nr3};
        lines.insert(lines.end(), c.material.begin(), c.material.end());
        lines.insert(lines.end(),
                     {bars, "", group, "", "         1         0         0         0", load});
        d.write("BEISPIEL.TVN", lines);
        EXPECT_EQ(d.run(file_run("BEISPIEL")), 0) << c.what;
        EXPECT_FALSE(d.has(kFaultyFile)) << c.what << "\n" << d.out();
        EXPECT_FALSE(d.has("Interner Programmfehler")) << c.what;
        const std::string erg = d.read("BEISPIEL.ERG");
        for (const std::string& e : c.expected)
            EXPECT_NE(erg.find(e), std::string::npos) << c.what << ": " << e << "\n" << erg;
        EXPECT_NE(erg.find("KOORDINATEN UND QUERSCHNITTE DER NICHT VORGESPANNTEN BEWEHRUNG"),
                  std::string::npos)
            << c.what;
        EXPECT_NE(erg.find("ITERATIONSSCHRANKEN"), std::string::npos) << c.what;
    }
}

// An old-standard file in Mp, and the example with the fit tables asked for
// (LWGS = 1): the tables of the law fits stand before the input echo.
TEST(Dialogue, OldStandardAndTheFitTablesThroughTheWholeProgram) {
    {
        Dialogue d;
        d.put("mat_old_b35.TVN", "B35.TVN");
        EXPECT_EQ(d.run(file_run("B35")), 0);
        EXPECT_FALSE(d.has(kFaultyFile));
        const std::string erg = d.read("B35.ERG");
        EXPECT_NE(erg.find("Werkstoffverhalten nach DIN 4227 oder DIN1045:1988"), std::string::npos)
            << erg;
        EXPECT_NE(erg.find("ITERATIONSSCHRANKEN"), std::string::npos);
    }
    {
        Dialogue d;
        std::vector<std::string> lines = Dialogue::lines_of("minimal.TVN");
        // Record Nr.2 with LWGS = 1 in columns 61-65.
        lines[1].resize(60, ' ');
        lines[1] += "    1";
        d.write("FITS.TVN", lines);
        EXPECT_EQ(d.run(file_run("FITS")), 0);
        EXPECT_FALSE(d.has(kFaultyFile)) << d.out();
        const std::string erg = d.read("FITS.ERG");
        const std::size_t fit = erg.find("POLYNOMAPPROXIMATION FÜR WERKSTOFFGESETZ DER FORM");
        const std::size_t echo = erg.find("* PROTOKOLL DER EINGABEWERTE *");
        ASSERT_NE(fit, std::string::npos) << erg;
        ASSERT_NE(echo, std::string::npos);
        EXPECT_LT(fit, echo);
    }
}

// An old-standard special concrete without its modulus (record Nr.4.1 ECM = 0)
// leaves the concrete modulus 0: the example runs its one calculation step, says
// that it computes no load case, and ends normally without reading the load
// cases of the closed file.
TEST(Dialogue, ConcreteWithoutModulusEndsTheExampleWithoutItsLoadCases) {
    const std::string why =
        "\n E-Modul des Betons = 0 : nur Querschnittswerte, KEIN LASTFALL berechnet!\n";
    const std::vector<std::string> file = {
        "Sonderbeton ohne E-Modul",
        "         4         2         0         0    0    2         0",
        "      0.00      0.80      0.00      0.00      0.40      0.00      0.40      0.80",
        "       -1. 0",
        "       40.       48.        0.        0.        0.        0.        0.        0.",
        "     0.005   -0.0020   -0.0035     0.004   -0.0022   -0.0035",
        "",
        "      0.05      0.75       25.      0.35      0.75       25.",
        "",
        "     2.0E7     5.0E4    5.25E4",
        "",
        "",
        "         1         0         0         0",
        "      350.        0.        0."};
    {
        Dialogue d;
        d.write("OHNEE.TVN", file);
        EXPECT_EQ(d.run({"b", "OHNEE", "", "", "", "", ""}), 0);
        EXPECT_FALSE(d.has(kFaultyFile)) << d.out();
        EXPECT_FALSE(d.has("Interner Programmfehler"));
        EXPECT_EQ(d.count(why), 1) << d.out();
        EXPECT_TRUE(d.has(" ENDE der Berechnungen für Datendatei : OHNEE.TVN")) << d.out();
        EXPECT_FALSE(d.has("Soll noch ein Lastfall hier am Bildschirm eingegeben werden?"));
        EXPECT_TRUE(d.has(kProgramEnd));
        EXPECT_EQ(d.state().steu.LU, -2);
    }
    {
        // In file output the line stands on the console and closes the report.
        Dialogue d;
        d.write("OHNEE.TVN", file);
        EXPECT_EQ(d.run({"", "", "OHNEE", "", "", ""}), 0);
        EXPECT_TRUE(d.has(why + "\n ENDE der Berechnungen für Datendatei : OHNEE.TVN")) << d.out();
        const std::string erg = d.read("OHNEE.ERG");
        ASSERT_GE(erg.size(), why.size());
        EXPECT_EQ(erg.substr(erg.size() - why.size()), why) << erg;
    }
}

namespace {

// Every file under the folder, with its bytes.
std::map<std::string, std::string> folder_contents(const Dialogue& d) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(d.dir())) {
        if (!e.is_regular_file()) continue;
        const std::string name = fs::relative(e.path(), d.dir()).string();
        files[name] = d.read(name);
    }
    return files;
}

}  // namespace

TEST(Dialogue, NamesThatNameNoFileAreRefusedAndAskedAgain) {
    // A name ending in a separator names a folder: "sub\" would read the hidden
    // file sub/.TVN and write sub/.ERG and the images beside it; "\" the same in
    // the root folder. A control character (DEL included) names no file a user
    // can type again. Each is refused with the message of a name with a control
    // character and the example starts again, even where a file of that name
    // exists; nothing is written anywhere.
    struct Case {
        std::string typed;  // the answer at the name prompt
        std::string file;   // the data file the name would find, "" for none
        std::string shown;  // the name as the console shows it
    };
    const std::vector<Case> cases = {
        {"sub\\", "sub/.TVN", "sub\\"},
        {"sub/", "sub/.TVN", "sub/"},
        {"sub\\   ", "sub/.TVN", "sub\\"},
        {"\\", "", "\\"},
        {"a\x07"
         "b",
         "a\x07"
         "b.TVN",
         "a?b"},
        {"a\x1b"
         "b",
         "a\x1b"
         "b.TVN",
         "a?b"},
        {"a\rb", "a\rb.TVN", "a?b"},
        {"a\x7f"
         "b",
         "a\x7f"
         "b.TVN",
         "a?b"},
        // The control characters U+0080 to U+009F, typed in UTF-8 or as a
        // Windows-1252 byte without a character, which reads as one of them.
        {"a\u0085b", "a\u0085b.TVN", "a?b"},
        {"a\u009Bb", "a\u009Bb.TVN", "a?b"},
        {"a\x81"
         "b",
         "a\u0081b.TVN", "a?b"},
        {"a\x9D"
         "b",
         "a\u009Db.TVN", "a?b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Dialogue d;
        if (!c.file.empty()) d.put("minimal.TVN", c.file);
        const auto before = folder_contents(d);
        // Refused and never read: ended there, the run ends as one whose data
        // file was not found.
        EXPECT_EQ(d.run({"", "", c.typed, "", "", "ENDE"}), platform::kDataFileRefused) << c.shown;
        std::string shown = " Der eingegebene Name >" + c.shown;
        shown.resize(shown.size() + 32 - c.shown.size(), ' ');
        EXPECT_TRUE(d.has(" NAME DER EINGABEDATEI >\n" + shown +
                          "<\n"
                          " enthält ein nicht zulässiges Steuerzeichen !!\n"
                          " Es dürfen nur druckbare Zeichen verwendet werden.\n"))
            << d.out();
        EXPECT_EQ(d.count(kHeading), 2) << c.shown;
        EXPECT_EQ(d.count(" NAME DER EINGABEDATEI >"), 2) << c.shown;
        EXPECT_FALSE(d.has("Eingabedatei ")) << c.shown;
        EXPECT_EQ(folder_contents(d), before) << c.shown;
    }
}

TEST(Dialogue, NamesAfterThePathPromptThatNameNoFileAreRefused) {
    // The full name, path and name: a control character in either, or a name
    // that ends in a separator, is refused the same way.
    struct Case {
        std::string path, name, file, shown;
    };
    const std::vector<Case> cases = {
        {"sub", "x\\", "sub/x/.TVN", "sub\\x\\"},
        {"", "sub\\", "sub/.TVN", "sub\\"},
        {"s\x7f"
         "b",
         "P",
         "s\x7f"
         "b/P.TVN",
         "s?b\\P"},
        {"sub", "P\x01", "sub/P\x01.TVN", "sub\\P?"},
    };
    for (const Case& c : cases) {
        Dialogue d;
        d.put("minimal.TVN", c.file);
        const auto before = folder_contents(d);
        EXPECT_EQ(d.run({"", "", "fehlt", c.path, c.name, "", "", "ENDE"}),
                  platform::kDataFileRefused)
            << c.shown;
        std::string shown = " Der eingegebene Name >" + c.shown;
        shown.resize(shown.size() + 32 - c.shown.size(), ' ');
        EXPECT_TRUE(d.has(shown + "<\n enthält ein nicht zulässiges Steuerzeichen !!\n"))
            << d.out();
        EXPECT_EQ(d.count(kHeading), 2) << c.shown;
        EXPECT_FALSE(d.has("Eingabedatei ")) << c.shown;
        EXPECT_EQ(folder_contents(d), before) << c.shown;
    }
}

TEST(Dialogue, NamesOfLettersSignsAndBlanksFindTheirDataFile) {
    // Umlauts, the euro sign, other scripts, an emoji, a blank inside and a '-'
    // at the start are letters and signs of a name: the data file is found and
    // the result file written beside it under the same name.
    for (const std::string name : {"Brücke €", "Балка", "梁 🏗", "-x", "Maß-1"}) {
        SCOPED_TRACE(name);
        Dialogue d;
        d.put("minimal.TVN", name + ".TVN");
        EXPECT_EQ(d.run(file_run(name)), 0);
        EXPECT_TRUE(d.has(" *****>> Eingabedatei " + name + ".TVN auf log. Kanalnr. 1\n"))
            << d.out();
        EXPECT_FALSE(d.has("Steuerzeichen"));
        EXPECT_NE(d.read(name + ".ERG").find("ITERATIONSSCHRANKEN"), std::string::npos);
    }
}

TEST(Dialogue, ARefusedDataFileWritesItsRefusalInPlaceOfAnEarlierResult) {
    // T.ERG holds a complete result of an earlier run; T.TVN is then refused:
    // empty (no title), an unreadable control line, more corners than the
    // arrays hold, an outline that runs the wrong way (refused before the
    // input echo begins), or a tendon without area (refused after the echo of
    // the bars). T.ERG never becomes an empty file: it ends with exactly the
    // refusal that the console showed after naming it, closed by the line of
    // the faulty data file.
    const std::vector<std::string> calc = Dialogue::lines_of("calc_rect.TVN");
    struct Case {
        const char* what;
        std::vector<std::string> lines;  // the data file, or
        const char* fixture;             // a fixture of tests/data
        const char* message;             // a line of the refusal
        bool echo_before;                // the input echo stands before it
    };
    std::vector<std::string> control = calc;
    control[1] = "         4         x         0";
    std::vector<std::string> corners = calc;
    corners[1] = "        60         4         0";
    const Case cases[] = {
        {"empty", {}, nullptr, " Die Datendatei endet vorzeitig", false},
        {"control line", control, nullptr, ">         4         x         0", false},
        {"corners", corners, nullptr, "60", false},
        {"outline sense",
         {},
         "damaged/outline_counter_clockwise.TVN",
         " Die fehlerhafte Datenzeile lautet :",
         false},
        {"tendon area",
         {},
         "damaged/tendon_area_zero.TVN",
         " Die fehlerhafte Datenzeile lautet :",
         true},
    };
    const std::string named = " *****>> Ausgabedatei T.ERG auf log. Kanalnr. 4\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogue d;
        if (c.fixture) {
            d.put(c.fixture, "T.TVN");
        } else {
            d.write("T.TVN", c.lines);
        }
        d.write("T.ERG", {"Ergebnis eines früheren Laufs"});
        EXPECT_EQ(d.run({"", "", "T", ""}), platform::kDataFileRefused);
        const std::string o = d.out();
        const std::size_t from = o.find(named);
        const std::size_t to = o.find(kFaultyFile, from);
        ASSERT_NE(from, std::string::npos) << o;
        ASSERT_NE(to, std::string::npos) << o;
        const std::string refusal =
            o.substr(from + named.size(), to + kFaultyFile.size() - from - named.size());
        EXPECT_NE(refusal.find(c.message), std::string::npos) << refusal;
        const std::string erg = d.read("T.ERG");
        ASSERT_GE(erg.size(), refusal.size()) << erg;
        EXPECT_EQ(erg.substr(erg.size() - refusal.size()), refusal) << erg;
        // Before the echo nothing else stands in the file.
        EXPECT_EQ(erg.size() > refusal.size(), c.echo_before) << erg;
        EXPECT_EQ(erg.find("früheren Laufs"), std::string::npos) << erg;
    }
}
