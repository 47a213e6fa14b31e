/*
 * Holds the menus' words: one English table, and rows giving each English text in five more
 * languages, found by the English text itself. translatedTexts walks a copy of the English table
 * with forEachText and swaps in what translationOf finds; a text with no row stays English.
 * menuTexts serves one prebuilt table per language, chosen by the language last given to
 * setMenuLanguage, so the language must be set before anything is painted. untranslatedTexts and
 * unusedTranslations check the two tables against each other.
 */
#include "text_table.h"

#include <optional>
#include <string_view>

// Built once, on the first call. Designated initialisers must follow the order MenuTexts declares
// its members in, or the table does not compile.
const MenuTexts& englishTexts() {
    static const MenuTexts texts = {
        .title = "OXA",
        .subtitle = "the busy little bee",
        .mainMenuButtons = {"New game", "Continue", "Settings", "Controls", "Best scores",
                            "Credits", "Quit"},
        .quitQuestion = "Stop playing?",
        .yes = "Yes",
        .no = "No",
        .pageButton = "OK",
        .controlsTitle = "How to fly",
        .escapeKey = "Esc",
        .controls =
            {
                .keyboardHeading = "Keyboard",
                .padHeading = "Game pad",
                .menusHeading = "Menus",
                .keyboardLines =
                    {
                        {ControlPicture::mouse, "steer"},
                        {ControlPicture::turnKeys, "turn"},
                        {ControlPicture::climbKeys, "up and down"},
                        {ControlPicture::speedKeys, "faster, slower"},
                        {ControlPicture::escapeKey, "pause"},
                    },
                .padLines =
                    {
                        {ControlPicture::padSteering, "steer"},
                        {ControlPicture::padFaster, "faster"},
                        {ControlPicture::padSlower, "slower"},
                        {ControlPicture::padStart, "pause"},
                    },
                .menuLines =
                    {
                        {ControlPicture::menuMoveKeys, ControlPicture::padMenuMove, "choose"},
                        {ControlPicture::menuPressKeys, ControlPicture::padA, "press"},
                        {ControlPicture::escapeKey, ControlPicture::padB, "back"},
                    },
                .turnLetters = "A D",
                .climbLetters = "W S",
                .spaceKey = "Space",
            },
        .helpTitle = "How to play",
        .helpLines =
            {
                {PageIcon::nectar, "Fly low over the glowing nectar"},
                {PageIcon::drops, "You can carry five drops"},
                {PageIcon::hive, "Take them home to the hive"},
                {PageIcon::jar, "Jar full? Fly into the hive!"},
                {PageIcon::thief, "Watch out for nectar thieves!"},
                {PageIcon::clock, "Clocks give you more time"},
            },
        .creditsTitle = "Credits",
        .creditsLines =
            {
                "OXA, a game for children",
                "Made by the OXA team",
                "",
                "Every picture, sound and tune",
                "is made by our own programs",
                "",
                "Letters: Comic Neue by Craig Rozynski,",
                "Hrant Papazian and Brandon Schoech,",
                "SIL Open Font License 1.1",
            },
        .settings =
            {
                .title = "Settings",
                .rows = {"Screen size", "Colours", "Pictures", "Soft edges"},
                .items = {"640 × 480", "800 × 600", "1024 × 768", "16 bits", "32 bits", "Plain",
                          "1", "2", "3", "On", "Off", "Back", "Desktop size"},
                .hint = "Yellow shows what is chosen now",
            },
        .difficultyTitle = "How busy is your bee?",
        .difficultyNames = {"Easy", "Medium", "Hard"},
        .backButton = "Back",
        .loadingText = "Flying to the garden...",
        .countdownWords = {"3", "2", "1", "Go!"},
        .summaryTitle = "Your points",
        .summaryLabels = {"Nectar", "Time left", "All together"},
    };
    // The reference stays valid for the whole run, since the table is a function-local static.
    return texts;
}

namespace {

// One English text and its translations.
struct Row {
    // An empty column counts as a missing translation; translationOf then returns nullopt.
    std::string_view en, pl, de, fr, es, cs;
};

// French sets a space before ? ! and :, one that never breaks from its word.
#define NBSP "\u00a0"

// Looked up by the `en` column alone, so every field whose English is the same shares one row. For
// example, the settings item and the back button are both "Back", and both take their words from
// the single "Back" row. The first row with a matching English wins, so a second row with the same
// English would never be read.
constexpr Row rows[] = {
    // The main menu.
    {"the busy little bee", "pracowita mała pszczółka", "die fleißige kleine Biene",
     "la petite abeille butineuse", "la abejita trabajadora", "pilná malá včelka"},
    {"New game", "Nowa gra", "Neues Spiel", "Jouer", "Jugar", "Nová hra"},
    {"Continue", "Dalej", "Weiter", "Continuer", "Continuar", "Pokračovat"},
    {"Settings", "Ustawienia", "Einstellungen", "Réglages", "Ajustes", "Nastavení"},
    {"Controls", "Sterowanie", "Steuerung", "Commandes", "Controles", "Ovládání"},
    {"Best scores", "Najlepsze wyniki", "Bestenliste", "Meilleurs scores", "Récords",
     "Nejlepší výsledky"},
    {"Credits", "Autorzy", "Mitwirkende", "Crédits", "Créditos", "Autoři"},
    {"Quit", "Wyjście", "Beenden", "Quitter", "Salir", "Konec"},
    {"Stop playing?", "Kończymy grę?", "Spiel beenden?", "Arrêter de jouer" NBSP "?",
     "¿Dejar de jugar?", "Přestat hrát?"},
    {"Yes", "Tak", "Ja", "Oui", "Sí", "Ano"},
    {"No", "Nie", "Nein", "Non", "No", "Ne"},

    // How to fly.
    {"How to fly", "Jak latać", "So fliegst du", "Comment voler", "Cómo volar", "Jak létat"},
    {"Keyboard", "Klawiatura", "Tastatur", "Clavier", "Teclado", "Klávesnice"},
    {"Game pad", "Pad", "Gamepad", "Manette", "Mando", "Ovladač"},
    {"Menus", "Menu", "Menüs", "Menus", "Menús", "Nabídky"},
    {"steer", "steruj", "lenken", "diriger", "dirigir", "řídit"},
    {"turn", "skręcaj", "drehen", "tourner", "girar", "zatáčet"},
    {"up and down", "w górę i w dół", "hoch und runter", "monter, descendre", "subir y bajar",
     "nahoru a dolů"},
    {"faster, slower", "szybciej, wolniej", "schneller, langsamer", "plus vite, moins vite",
     "más rápido, más lento", "rychleji, pomaleji"},
    {"pause", "pauza", "Pause", "pause", "pausa", "pauza"},
    {"faster", "szybciej", "schneller", "plus vite", "más rápido", "rychleji"},
    {"slower", "wolniej", "langsamer", "moins vite", "más lento", "pomaleji"},
    {"choose", "wybierz", "wählen", "choisir", "elegir", "vybrat"},
    {"press", "naciśnij", "drücken", "valider", "pulsar", "stisknout"},
    {"back", "wróć", "zurück", "retour", "volver", "zpět"},
    // The letters that turn, climb and sink: a French keyboard has Q and Z where the
    // others have A and W.
    {"A D", "A D", "A D", "Q D", "A D", "A D"},
    {"W S", "W S", "W S", "Z S", "W S", "W S"},
    {"Space", "Spacja", "Leertaste", "Espace", "Espacio", "Mezerník"},

    // How to play.
    {"How to play", "Jak grać", "So spielst du", "Comment jouer", "Cómo jugar", "Jak hrát"},
    {"Fly low over the glowing nectar", "Leć nisko nad lśniącym nektarem",
     "Flieg tief über den leuchtenden Nektar", "Vole bas au-dessus du nectar qui brille",
     "Vuela bajo sobre el néctar brillante", "Leť nízko nad zářícím nektarem"},
    {"You can carry five drops", "Uniesiesz pięć kropli", "Du kannst fünf Tropfen tragen",
     "Tu peux porter cinq gouttes", "Puedes llevar cinco gotas", "Uneseš pět kapek"},
    {"Take them home to the hive", "Zanieś je do ula", "Bring sie heim zum Bienenstock",
     "Rapporte-les à la ruche", "Llévalas a la colmena", "Odnes je domů do úlu"},
    {"Jar full? Fly into the hive!", "Słoik pełny? Wleć do ula!",
     "Glas voll? Flieg in den Bienenstock!", "Pot plein" NBSP "? Entre dans la ruche" NBSP "!",
     "¿Tarro lleno? ¡Entra en la colmena!", "Plná sklenice? Vleť do úlu!"},
    {"Watch out for nectar thieves!", "Uważaj na złodziei nektaru!",
     "Pass auf die Nektardiebe auf!", "Attention aux voleurs de nectar" NBSP "!",
     "¡Cuidado con los ladrones de néctar!", "Pozor na zloděje nektaru!"},
    {"Clocks give you more time", "Zegary dają więcej czasu", "Uhren geben dir mehr Zeit",
     "Les horloges te donnent du temps", "Los relojes te dan más tiempo", "Hodiny ti přidají čas"},

    // Credits.
    {"OXA, a game for children", "OXA, gra dla dzieci", "OXA, ein Spiel für Kinder",
     "OXA, un jeu pour les enfants", "OXA, un juego para niños", "OXA, hra pro děti"},
    {"Made by the OXA team", "Zrobił ją zespół OXA", "Gemacht vom OXA-Team",
     "Créé par l’équipe OXA", "Hecho por el equipo de OXA", "Vytvořil tým OXA"},
    {"Every picture, sound and tune", "Każdy obrazek, dźwięk i melodię",
     "Alle Bilder, Klänge und Melodien", "Les images, les sons et la musique",
     "Cada dibujo, sonido y melodía", "Každý obrázek, zvuk i melodii"},
    {"is made by our own programs", "tworzą nasze własne programy",
     "machen wir mit eigenen Programmen", "sont faits par nos propres programmes",
     "lo crean nuestros propios programas", "tvoří naše vlastní programy"},
    {"Letters: Comic Neue by Craig Rozynski,", "Litery: Comic Neue (Craig Rozynski,",
     "Schrift: Comic Neue von Craig Rozynski,", "Lettres" NBSP ": Comic Neue de Craig Rozynski,",
     "Letras: Comic Neue de Craig Rozynski,", "Písmo Comic Neue: Craig Rozynski,"},
    {"Hrant Papazian and Brandon Schoech,", "Hrant Papazian i Brandon Schoech),",
     "Hrant Papazian und Brandon Schoech,", "Hrant Papazian et Brandon Schoech,",
     "Hrant Papazian y Brandon Schoech,", "Hrant Papazian a Brandon Schoech,"},

    // Settings.
    {"Screen size", "Ekran", "Bildschirm", "Écran", "Pantalla", "Obrazovka"},
    {"Colours", "Kolory", "Farben", "Couleurs", "Colores", "Barvy"},
    {"Pictures", "Obrazki", "Bilder", "Images", "Imágenes", "Obrázky"},
    {"Soft edges", "Gładkie brzegi", "Weiche Kanten", "Bords lisses", "Bordes suaves",
     "Hladké okraje"},
    {"16 bits", "16 bitów", "16 Bit", "16 bits", "16 bits", "16 bitů"},
    {"32 bits", "32 bity", "32 Bit", "32 bits", "32 bits", "32 bitů"},
    {"Plain", "Proste", "Einfach", "Simple", "Simple", "Prosté"},
    {"On", "Tak", "An", "Oui", "Sí", "Ano"},
    {"Off", "Nie", "Aus", "Non", "No", "Ne"},
    {"Back", "Wróć", "Zurück", "Retour", "Volver", "Zpět"},
    {"Desktop size", "Rozmiar pulpitu", "Desktopgröße", "Taille du bureau",
     "Como el escritorio", "Velikost plochy"},
    {"Yellow shows what is chosen now", "Na żółto to, co wybrane",
     "Gelb zeigt, was gerade gewählt ist", "En jaune" NBSP ": ce qui est choisi",
     "En amarillo, lo que está elegido", "Žlutě je to, co je vybrané"},

    // New game, the level's start and its end.
    {"How busy is your bee?", "Ile pracy dla pszczółki?", "Wie fleißig ist deine Biene?",
     "Quel travail pour l’abeille" NBSP "?", "¿Cuánto trabaja tu abeja?",
     "Kolik práce pro včelku?"},
    {"Easy", "Łatwo", "Leicht", "Facile", "Fácil", "Lehká"},
    {"Medium", "Średnio", "Mittel", "Moyen", "Normal", "Střední"},
    {"Hard", "Trudno", "Schwer", "Difficile", "Difícil", "Těžká"},
    {"Flying to the garden...", "Lecimy do ogrodu...", "Wir fliegen in den Garten...",
     "On s’envole vers le jardin...", "Volando al jardín...", "Letíme do zahrady..."},
    {"Go!", "Leć!", "Los!", "Go" NBSP "!", "¡Ya!", "Leť!"},
    {"Your points", "Twoje punkty", "Deine Punkte", "Tes points", "Tus puntos", "Tvoje body"},
    {"Nectar", "Nektar", "Nektar", "Nectar", "Néctar", "Nektar"},
    {"Time left", "Pozostały czas", "Restzeit", "Temps restant", "Tiempo", "Zbývající čas"},
    {"All together", "Razem", "Zusammen", "Au total", "En total", "Celkem"},
};

#undef NBSP

// Texts every language writes the same way: names, numbers, signs.
constexpr std::string_view sameInEveryLanguage[] = {"OXA",       "Esc",
                                                    "OK",        "640 × 480",
                                                    "800 × 600", "1024 × 768",
                                                    "1",         "2",
                                                    "3",         "SIL Open Font License 1.1",
                                                    ""};

// Picks the row's column for a language. The return after the switch covers a value outside the
// listed languages, which falls back to English.
std::string_view column(const Row& row, Language language) {
    switch (language) {
        case Language::english:
            return row.en;
        case Language::polish:
            return row.pl;
        case Language::german:
            return row.de;
        case Language::french:
            return row.fr;
        case Language::spanish:
            return row.es;
        case Language::czech:
            return row.cs;
    }
    return row.en;
}

// A linear search on the exact English text: case and punctuation must match, so "Back" and "back"
// find different rows.
const Row* rowOf(std::string_view english) {
    for (const Row& row : rows)
        if (row.en == english) return &row;
    return nullptr;
}

// Checked before rowOf, so these texts need no row. The empty entry covers the blank lines of the
// credits.
bool sameEverywhere(std::string_view text) {
    for (std::string_view same : sameInEveryLanguage)
        if (same == text) return true;
    return false;
}

// Shared state read by menuTexts. It starts as English and stays whatever setMenuLanguage last
// set, for every later caller.
Language currentLanguage = Language::english;

}  // namespace

// Order matters. A text that is the same everywhere is returned as it is, even when a row also
// lists it. Otherwise a text with no row, or an empty column for that language, gives nullopt.
std::optional<std::string> translationOf(std::string_view english, Language language) {
    if (sameEverywhere(english)) return std::string(english);
    const Row* row = rowOf(english);
    if (!row || column(*row, language).empty()) return std::nullopt;
    return std::string(column(*row, language));
}

// Reports at most one entry per text: the break stops at the first language that lacks it. A text
// missing in Polish and German shows once, as "pl: …" if Polish comes first in allLanguages.
std::vector<std::string> untranslatedTexts() {
    std::vector<std::string> missing;
    MenuTexts texts = englishTexts();
    // Each text is checked in its English form, since the copy comes from englishTexts.
    forEachText(texts, [&](const std::string& text) {
        for (Language language : allLanguages)
            if (!translationOf(text, language)) {
                missing.push_back(std::string(languageCode(language)) + ": " + text);
                break;
            }
    });
    return missing;
}

// For every row, scans every text of the English table; a row whose English no text uses is
// reported by that English.
std::vector<std::string> unusedTranslations() {
    std::vector<std::string> unused;
    MenuTexts texts = englishTexts();
    for (const Row& row : rows) {
        bool used = false;
        // Once used is true, the || skips the comparison for the rest of the texts.
        forEachText(texts, [&](const std::string& text) { used = used || text == row.en; });
        if (!used) unused.emplace_back(row.en);
    }
    return unused;
}

// Works on a copy of the English table, so englishTexts itself never changes.
MenuTexts translatedTexts(Language language) {
    MenuTexts texts = englishTexts();
    forEachText(texts, [&](std::string& text) {
        // A text with no translation keeps its English words rather than failing; the tests catch
        // such gaps.
        if (auto translated = translationOf(text, language)) text = *translated;
    });
    return texts;
}

// Changes only which prebuilt table menuTexts returns. References menuTexts gave out earlier still
// name the old language's table.
void setMenuLanguage(Language language) {
    currentLanguage = language;
}

// All languages' tables are built together on the first call, as a static initialised once. Later
// calls only search allLanguages for currentLanguage.
const MenuTexts& menuTexts() {
    static const auto tables = [] {
        std::vector<MenuTexts> made;
        for (Language language : allLanguages) made.push_back(translatedTexts(language));
        return made;
    }();
    for (size_t k = 0; k < allLanguages.size(); ++k)
        if (allLanguages[k] == currentLanguage) return tables[k];
    // Reached only if currentLanguage is missing from allLanguages; it returns the table of the
    // first language listed there.
    return tables[0];
}
