// A slip in assets/texts.tsv stops the bake, named by its line, its key and its column.
#include "tools/bake/picture/text_table.hpp"

#include <gmock/gmock.h>

#include "tests/support/scratch_file.hpp"

namespace vusk::bake {
namespace {

/// What the bake says of a table that holds the comment, then a good row, then the row.
std::string complaint(const std::string& row) {
  const ScratchFile table("texts.tsv",
                          "# key\ten\tpt\tes\ttr\nplay\tPLAY\tJOGAR\tJUGAR\tOYNA\n" + row + "\n");
  try {
    const TextTable texts(table.path);
  } catch (const std::runtime_error& error) {
    return std::string(error.what()).substr(table.path.string().size());
  }
  return "";
}

TEST(TextTable, NamesTheKeyAndColumnsOfATextInAnotherLanguage) {
  const std::vector<std::pair<std::string, std::string>> table{
      {"try_again\tTry again!\t¡Inténtalo de nuevo!\tTente de novo!\tTekrar dene!",
       ":3: 'try_again': the pt column reads as Spanish (¡, nuevo), not Portuguese; the es column "
       "reads as Portuguese (novo), not Spanish"},
      {"tutorial_jump\tZıplama düğmesine dokun.\tToque no botão de pulo.\tToca el botón de "
       "salto.\tTap the jump button.",
       ":3: 'tutorial_jump': the en column reads as Turkish (ı, ğ), not English; the tr column "
       "reads as English (the), not Turkish"},
      {"change_hero\tChange hero\tCambiar de héroe\tCambiar de héroe\tKahraman değiştir",
       ":3: 'change_hero': the pt column reads as Spanish (cambiar, héroe), not Portuguese"},
      // Names, short words and a share of words in another language tell nothing against it.
      {"info\tInfo\tInfo\tInfo\tBilgi", ""},
      {"chat\tChat\tBate-papo\tChat\tSohbet", ""},
      {"tap_to_go_on\tTap or press Enter\tToque ou aperte Enter\tToca o pulsa Enter\tDokun ya da "
       "Enter'a bas",
       ""},
      {"motto\tEscape from Earth!\tFuga da Terra!\t¡Escapa de la Tierra!\tDünya'dan Kaçış!", ""},
  };
  for (const auto& [row, expected] : table) EXPECT_EQ(complaint(row), expected) << row;
}

TEST(TextTable, NamesTheLineAndTheLanguageOfAMissingText) {
  EXPECT_EQ(complaint("try_again\tTry again!\tTente de novo!\t¡Inténtalo de nuevo!"),
            ":3: 'try_again' has no text in Turkish, its tr column");
  EXPECT_EQ(complaint("try_again\tTry again!\t\t¡Inténtalo de nuevo!\tTekrar dene!"),
            ":3: 'try_again' has no text in Portuguese, its pt column");
  EXPECT_EQ(complaint("try_again\tTry again!\tTente de novo!\t¡Inténtalo!\tTekrar dene!\tMore"),
            ":3: 'try_again' has 5 texts, where it has one in each of en, pt, es, tr");
  EXPECT_EQ(complaint("play\tPLAY\tJOGAR\tJUGAR\tOYNA"), ":3: 'play' stands twice");
}

}  // namespace
}  // namespace vusk::bake
