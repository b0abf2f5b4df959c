#pragma once
// Texts of Form6 that several of its handlers share: captions of the option
// arrays, messages and the titles of the message boxes.
#include <array>
#include <cstddef>
#include <string>

#include "core/runtime/NumberText.h"

namespace form6text {

inline constexpr const char* kCrLf = "\r\n";

// Captions of Option3(1..11), index = body number.
inline constexpr std::array<const char*, 12> kPlanetNames{"",       "Меркурий", "Венера", "Земля",  "Марс",  "Юпитер",
                                                          "Сатурн", "Уран",     "Нептун", "Плутон", "Ксена", "Луна"};
// Captions of Option4(1..8).
inline constexpr std::array<const char*, 9> kParameterNames{"",    "AlfaP", "AlfaU",  "Betta", "Eks",
                                                            "Rsr", "W*",    "AlfaL0", "Ves"};

// A number cut (not rounded) to six decimals, as the printed result lines
// and the boxes of the search show it.
inline std::string sixDecimals(double value) { return Str(truncateDecimals(value, 6)); }

inline constexpr const char* kTitle = "Celvan7";
inline constexpr const char* kFitTitle = "Celvan7mm";

inline constexpr const char* kBadData = "Задайте правильно данные";
inline constexpr const char* kCannotFindFile = "Не могу найти файл";
inline constexpr const char* kReadError = "Ошибка чтения данных из файла";
inline constexpr const char* kWriteError = "Ошибка записи данных в файл";
inline constexpr const char* kNoSample = "У Вас не загружены первичные данные";
inline constexpr const char* kCalculationError = "Ошибка вычислений";
inline constexpr const char* kCannotFindPoint = "Не могу найти эту точку";
inline constexpr const char* kBitmapError = "Ошибка записи файла";
inline constexpr const char* kFitError = "Ошибка при обработке данных или маленькие масштабы";
inline constexpr const char* kNoShiftFileRead = "У Вас не были загружены данные из файла";
// The same for the batch "все из плана", with its way: the shift file it
// writes into is read first.
inline std::string noShiftFileReadForTheBatch(int plan, int body) {
  return std::string(kNoShiftFileRead) + kCrLf +
         "Для \"все из плана\" сначала нажмите \"Смещение в файле =\": " + "оно загружает файл смещений плана № " +
         std::to_string(plan) + " по планете № " + std::to_string(body) +
         ", в который пишутся смещения; затем снова \"Изменить смещение в файле\".";
}

// The experiment box "эксперимент №" of a model shift file holds no whole
// number.
inline constexpr const char* kBadExperimentBox =
    "Задайте правильно данные\r\nВ поле \"эксперимент №\" должен стоять номер эксперимента - целое число";
// An experiment of the box "эксперимент №" that the model shift file at
// path, of `rows` experiments, does not hold.
inline std::string experimentNotInShiftFile(int experiment, const std::string& path, int rows) {
  return std::string("Эксперимента № ") + std::to_string(experiment) + " (поле \"эксперимент №\") нет в файле " + path +
         kCrLf +
         (rows > 0 ? "В нем эксперименты с 1 по " + std::to_string(rows) : std::string("В нем нет экспериментов"));
}

// The batch "все из плана": the experiments it left out, one line per
// cause, their shifts left empty, and their count at the end.
inline std::string notLoadedSeries(const std::string& experiments) {
  return std::string("Не удалось загрузить данные экспериментов № ") + experiments;
}
inline std::string notTakenSeries(const std::string& experiments) {
  return std::string("Не взяты серии экспериментов № ") + experiments;
}
inline std::string notFittedSeries(const std::string& experiment, const std::string& message) {
  return std::string("Не удалось аппроксимировать данные эксперимента № ") + experiment + ": " + message;
}
// A fit that stored no shift and said nothing (the weight "Ves" chosen).
inline constexpr const char* kNoShiftFitted = "смещение не получено";
// What to do about them: series to be made, fits to be made otherwise.
inline constexpr const char* kRunThemAgain =
    "Выполните эти эксперименты (\"4-1\" на форме 15) и повторите \"все из плана\".";
inline constexpr const char* kFitThemAgain =
    "Неудавшуюся аппроксимацию повторите с другой разбивкой на группы или по одному эксперименту: "
    "\"Загрузить данные полученные\", \"Аппроксимировать данные выборки\", \"Изменить смещение в файле\" без "
    "\"все из плана\".";
inline std::string leftOutOfBatch(const std::string& causes, const std::string& count) {
  return causes + kCrLf + "Их смещения не рассчитаны и в файле оставлены пустыми (0)." + kCrLf +
         "Всего пропущено экспериментов: " + count;
}

// "Изменить смещение в файле" when the file chosen now is not the one that
// "Смещение в файле =" read.
inline std::string otherShiftFileChosen(const std::string& read, const std::string& chosen) {
  return std::string("В памяти смещения из файла ") + read + kCrLf + "а выбран файл " + chosen + kCrLf +
         "Загрузите его кнопкой \"Смещение в файле =\" или верните прежний выбор";
}

// "Изменить смещение в файле" into a model shift file still to be made
// when the series of the experiment written does not record the plan it
// was run for, whose experiments are the file's rows, and the plan in
// force is not the optimisation window's (otherPlan says whose it is and
// how to build that window's).
inline std::string noRowsForShiftFile(const std::string& file, const std::string& series, int experiment,
                                      const std::string& otherPlan) {
  return "Файла " + file + " нет, а сколько в нем строк (экспериментов плана), взять не из чего: серия " + series +
         " эксперимента № " + std::to_string(experiment) +
         " (поле \"эксперимент №\") не записывает, по какому плану выполнена (ее нет или она записана прежней " +
         "версией программы)." + kCrLf + otherPlan + kCrLf + "Ничего не записано.";
}

// What a read of a shift file that did not end whole found: of a model
// file, as far as its count of experiments and its rows; of an observed
// file, its rows of bodies.
inline std::string modelShiftFileFound(std::size_t textLines, int declaredRows, std::size_t rows) {
  if (textLines == 0) return "в нем не прочитана ни одна строка";
  if (declaredRows < 0) return "не прочитано число экспериментов (строка 2)";
  return "прочитано строк экспериментов: " + std::to_string(rows) + " из " + std::to_string(declaredRows);
}
inline std::string observedShiftFileFound(std::size_t rows, int bodies) {
  return "прочитано строк планет: " + std::to_string(rows) + " из " + std::to_string(bodies);
}

// "Изменить смещение в файле" into a shift file that "Смещение в файле ="
// could not read whole: the file, what its read found, the file left as it
// is, and the way on.
inline std::string shiftFileNotReadWhole(const std::string& path, const std::string& found) {
  return "Файл " + path + " прочитан не весь: " + found + "." + kCrLf +
         "Смещения в него не записаны, файл оставлен как есть." + kCrLf +
         "Исправьте или удалите его и снова нажмите \"Смещение в файле =\": файл, которого нет, " +
         "\"Изменить смещение в файле\" запишет заново.";
}

// A press on the loaded series after another window has written its file:
// the series in the window is no longer the file's, and the press would
// fit or write back what the file no longer holds; load names the load.
inline std::string seriesWrittenSinceLoad(const std::string& path, const std::string& load) {
  return "Файл " + path + " записан другим окном после того, как это окно загрузило из него серию: " +
         "в окне уже не та серия, что в файле." + kCrLf + "Загрузите серию снова (\"" + load + "\") и повторите.";
}

inline std::string largePictureQuestion() {
  return std::string("Вы действительно хотите") + kCrLf + "такой большой график." + kCrLf +
         "Если Да, то придется подождать";
}

// A picture beyond what memory can hold, whatever the user answered.
inline constexpr const char* kPictureTooLarge = "Такой большой график не поместится в памяти";

inline std::string tooManyRecords(const std::string& count) {
  return "У Вас в файле " + count + " записей. Это больше допустимых" + kCrLf +
         "32000 записей. Надо переделать эксперимент увеличив NC0" + kCrLf +
         "т.е. количество шагов для вывода данных в файл";
}

// The refusal of "Удалить точку №" and "Добавить в файл точку от" when the
// load changed the stored fields; firstLine names the operation.
inline std::string editRefusal(const std::string& firstLine) {
  return firstLine + kCrLf + "          не был отмечен параметр AlfaL0" + kCrLf +
         "         а для Луны еще и AlfaP или AlfaU" + kCrLf + "     или W* и один из чекбоксов dP11 или dU11";
}
inline constexpr const char* kDeleteRefusal = "УДАЛИТЬ ТОЧКУ можно только если при загрузке";
inline constexpr const char* kAddRefusal = "ДОБАВИТЬ ТОЧКУ можно только если при загрузке";

inline std::string sameDateQuestion(const std::string& point) {
  return "Точка № " + point + " с такой датой уже есть" + kCrLf + "Заменить отмеченный параметр в этой точке?" + kCrLf;
}

inline std::string tooFewGroups(const std::string& least) {
  return std::string("Первичные данные должны быть") + kCrLf + "разбиты минимум на " + least + " группы";
}

}  // namespace form6text
