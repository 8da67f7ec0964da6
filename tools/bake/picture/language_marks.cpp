#include "tools/bake/picture/language_marks.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace vusk::bake {
namespace {

struct Language {
  std::string_view code;
  std::string_view name;
  /// Of the four, only this language writes them; both cases.
  std::vector<std::string_view> letters;
  /// Common words, and those that the game's texts use most, that none of the other three writes;
  /// in lower case.
  std::vector<std::string_view> words;
};

// Ç is both Portuguese and Turkish, so it tells either from Spanish and English. Words that two
// of the languages write, such as "no", "para", "de", "da", "mi", "ya", "can" or "más", are left
// out.
const std::array<Language, 4> known{{
    {"en", "English", {}, {"the", "you",  "your", "and",  "to",   "of",  "is",
                           "it",  "with", "for",  "this", "that", "are", "in",
                           "how", "get",  "from", "his",  "all",  "what"}},
    {"pt",
     "Portuguese",
     {"ã", "Ã", "õ", "Õ", "ê", "Ê", "ô", "Ô", "â", "Â", "à", "À", "ç", "Ç"},
     {"não",   "você",   "é",     "um",      "uma",    "com",     "na",       "das",    "em",
      "ele",   "ela",    "seu",   "sua",     "pela",   "mais",    "até",      "são",    "nem",
      "novo",  "ou",     "isso",  "esse",    "essa",   "muito",   "ao",       "aqui",   "também",
      "então", "herói",  "fase",  "fases",   "jogar",  "jogo",    "voltar",   "som",    "sons",
      "tempo", "tempos", "novos", "imagens", "pontos", "recorde", "recordes", "trocar", "turma"}},
    {"es",
     "Spanish",
     {"ñ", "Ñ", "¿", "¡"},
     {"el",       "los",    "las",     "un",      "del",      "y",       "con",     "hasta",
      "sin",      "muy",    "nuevo",   "eso",     "lo",       "le",      "es",      "la",
      "pero",     "cuando", "también", "aquí",    "entonces", "héroe",   "nivel",   "niveles",
      "jugar",    "juego",  "volver",  "sonido",  "sonidos",  "tiempo",  "tiempos", "nuevos",
      "imágenes", "puntos", "récord",  "récords", "cambiar",  "pandilla"}},
    {"tr",
     "Turkish",
     {"ı", "İ", "ş", "Ş", "ğ", "Ğ", "ö", "Ö", "ç", "Ç"},
     {"ve",   "bir",  "için", "bu",   "şu",    "mı",  "ne",     "daha",
      "sen",  "ben",  "çok",  "gibi", "ile",   "var", "seviye", "kahraman",
      "oyna", "geri", "ses",  "puan", "rekor", "yok", "değil"}},
}};

const Language& language_coded(std::string_view code) {
  const auto* const found = std::ranges::find(known, code, &Language::code);
  if (found == known.end())
    throw std::invalid_argument("there is no language " + std::string(code));
  return *found;
}

/// In lower case, as far as the four languages' capitals go.
std::string lowered(std::string_view word) {
  std::string lower;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const auto byte = static_cast<unsigned char>(word[i]);
    const auto next = i + 1 < word.size() ? static_cast<unsigned char>(word[i + 1]) : 0U;
    if (byte < 0x80) {
      lower += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
    } else if (byte == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {  // À to Þ, not ×
      lower += {static_cast<char>(byte), static_cast<char>(next + 0x20)};
      ++i;
    } else if ((byte == 0xC4 && next == 0x9E) || (byte == 0xC5 && next == 0x9E)) {  // Ğ, Ş
      lower += {static_cast<char>(byte), static_cast<char>(next + 1)};
      ++i;
    } else {
      lower += static_cast<char>(byte);
    }
  }
  return lower;
}

/// The words of a text: runs of letters, where a hyphen or an apostrophe joins two into one.
std::vector<std::string> words_in(std::string_view text) {
  std::string spaced(text);
  for (const std::string_view mark : {"¡", "¿"}) {
    for (std::size_t at = spaced.find(mark); at != std::string::npos; at = spaced.find(mark)) {
      spaced.replace(at, mark.size(), " ");
    }
  }
  std::vector<std::string> found(1);
  for (const char byte : spaced) {
    const auto code = static_cast<unsigned char>(byte);
    const bool in_word = code >= 0x80 || std::isalpha(code) != 0 || byte == '-' || byte == '\'';
    if (in_word) {
      found.back() += byte;
    } else if (!found.back().empty()) {
      found.emplace_back();
    }
  }
  if (found.back().empty()) found.pop_back();
  std::ranges::transform(found, found.begin(), lowered);
  return found;
}

/// The letters and words in `text`, whose words are `words`, that of the four only `language`
/// writes.
std::vector<std::string> marks_of(const Language& language, std::string_view text,
                                  const std::vector<std::string>& words) {
  std::vector<std::string> marks;
  for (const std::string_view letter : language.letters) {
    if (text.find(letter) != std::string_view::npos) marks.emplace_back(letter);
  }
  for (const std::string& word : words) {
    if (std::ranges::find(language.words, word) != language.words.end()) marks.push_back(word);
  }
  return marks;
}

}  // namespace

std::optional<OtherLanguage> written_in_another(std::string_view text, std::string_view language) {
  const Language& own = language_coded(language);
  const std::vector<std::string> words = words_in(text);
  std::size_t most = marks_of(own, text, words).size();
  std::optional<OtherLanguage> other;
  for (const Language& candidate : known) {
    if (&candidate == &own) continue;
    std::vector<std::string> marks = marks_of(candidate, text, words);
    if (marks.size() <= most) continue;
    most = marks.size();
    other = OtherLanguage{candidate.code, std::move(marks)};
  }
  return other;
}

std::string_view language_name(std::string_view language) { return language_coded(language).name; }

}  // namespace vusk::bake
