#pragma once
// Captions and messages of the observation window.
#include <string>

namespace form10text {

inline constexpr const char* kCaption = "Обработка первичных данных наблюдений    Celvan7m - форма 10";

// The boxes a run reads, by the captions the window shows beside them and
// its refusals name them with.
inline constexpr const char* kObjectBox = "объект №";
inline constexpr const char* kLongitudeBox = "ObsL, град";
inline constexpr const char* kLatitudeBox = "ObsB, град";
inline constexpr const char* kEndYearBox = "до";
inline constexpr const char* kStepBox = "шаг Tab, дни";
inline constexpr const char* kPauseBox = "пауза";
inline constexpr const char* kLeastAltitudeBox = "+Видимость";
inline constexpr const char* kSunAltitudeBox = "++Hsol<";
inline constexpr const char* kFilterBox = "+ dRmax, dLmax <=";
inline constexpr const char* kTimeScaleBox = "МТ, лет/см";
inline constexpr const char* kAngleScaleBox = "MAlfa, град/см";
inline constexpr const char* kDeviationScaleBox = "MdAlfa, угл.сек/см";
inline constexpr const char* kDistanceScaleBox = "MdR,тыс.км/см";
inline constexpr const char* kPlotOffsetBox = "dY, см";

// Message titles.
inline constexpr const char* kTitle = "Celvan7";          // dates and files
inline constexpr const char* kRunTitle = "Celvan7.0";     // inputs, reduction, statistics
inline constexpr const char* kReopenTitle = "Celvan7m";   // "Надо открыть файл снова"

inline constexpr const char* kBadDate = "Введите правильно дату";
inline constexpr const char* kBadData = "Введите правильно данные";
inline constexpr const char* kFileNotFound = "Не найден файл";
inline constexpr const char* kChooseTable = "Выберете имитатор";
inline constexpr const char* kChooseObservatory = "Выберете обсерваторию";
inline constexpr const char* kEarthNotObserved = "Землю не наблюдали";
inline constexpr const char* kOpenFileAgain = "Надо открыть файл снова";
// The ways on after "Надо открыть файл снова": the observatory chosen
// anew (another first, since choosing the one chosen does nothing) opens
// its file at the first record.
inline std::string chooseObservatoryAgain(const std::string& observatory) {
  return "Выберите обсерваторию заново (другую, затем снова \"" + observatory + "\"): файл откроется с первой записи.";
}
inline constexpr const char* kChooseObservatoryToOpen = "Выберите обсерваторию: ее файл откроется с первой записи.";
// The way on after "Не найден файл" for an observatory's file.
inline constexpr const char* kWhereObservatoryFilesLie =
    "Файлы наблюдений лежат в папке Obs программы. Положите файл туда (или задайте другие \"объект №\", "
    "\"файл Obs №\") и выберите обсерваторию заново: другую, затем снова эту; или выберите другую обсерваторию.";
// A run refused while the observatory on view is not the one whose file
// is open: its file could not be read when it was chosen.
inline std::string observatoryFileNotRead(const std::string& observatory, const std::string& file) {
  return "Файл обсерватории \"" + observatory + "\" " + file +
         " не открыт: при ее выборе его не удалось прочитать.\r\n" + kWhereObservatoryFilesLie;
}
inline constexpr const char* kReductionFailed = "Ошибка решения уравнений";
// What a report record the system refused leaves, and the way on; the
// file and the reason come before it.
inline constexpr const char* kRunStoppedBeforeEpoch =
    "Обработка остановлена перед эпохой, которую не удалось записать. Устраните причину и нажмите "
    "\"Продолжить\": эта эпоха будет обработана снова и записана.";
inline constexpr const char* kBeforeEpoch = "до этой эпохи";
// What a refused header of the report files leaves.
inline constexpr const char* kRunNotStarted = "Обработка не начата, ни один из ее файлов не изменен.";
inline constexpr const char* kBadScale = "Введите правильно масштаб";
inline constexpr const char* kNoPerturbationSeries =
    "Периодические возмущения долготы (+dLp) заданы только для планет № 1 - 4";
inline constexpr const char* kKeptCopyIsSource =
    "Номер файла отобранных записей совпадает с читаемым файлом наблюдений; задайте другой номер:";
inline constexpr const char* kNoAcceptedEpochs =
    "Нет принятых наблюдений: файл статистики не записан";
// An experiment of the plan that accepted no epoch: its place in the run
// table and in the plan-experiment file, and the regression's refusal,
// which names the experiments ("Нет критерия в экспериментах № 3, 5: ...").
inline constexpr const char* kNoCriterion = "нет критерия";
// The plan window closed since its plan was made: the experiments would
// run over the default plan it opens with.
inline constexpr const char* kPlanWindowClosed =
    "Окно плана (форма 13) было закрыто, и план, составленный в нем, закрыт вместе с ним: эксперименты шли бы по "
    "плану, которого вы не составляли. Откройте окно плана кнопкой \"План * \" и составьте план снова "
    "(\"Загрузить параметры плана из\", \"Создать план\").";
// The plan window closed since its values were set: "Начать" would take
// those of the window opened again.
inline constexpr const char* kPlanWindowClosedAtStart =
    "Окно плана (форма 13) было закрыто, и заданное в нем закрыто вместе с ним: прогон взял бы из окна, открытого "
    "снова с планом по умолчанию и шаблоном, значения, которых вы не задавали (скорость Солнечной системы, план "
    "возмущений от планет, а с \"План\" и орбиту объекта из уровней плана). Откройте окно плана кнопкой \"План * \" "
    "и задайте их в нем снова.";
// The plan window closed since its plan was fitted: the plots would take
// their optima from the window opened again, and its default plan would
// replace the one fitted.
inline constexpr const char* kPlanWindowClosedAtPlots =
    "Окно плана (форма 13) было закрыто, и план, составленный в нем, закрыт вместе с ним: графики строились бы по "
    "плану, которого вы не составляли. Откройте окно плана кнопкой \"План * \", составьте план снова "
    "(\"Загрузить параметры плана из\", \"Создать план\"), выполните его эксперименты (\"Выполнить эксперименты "
    "с\") и найдите коэффициенты уравнения регрессии, затем стройте графики.";
// The way on after "Продолжить" was refused over a run that another run or
// a set-back source overtook; a stop leaves the observatory's file inside,
// which "Начать" wants opened again first (the way to open it, then this).
inline constexpr const char* kStartAgain = "Начните расчет снова кнопкой \"Начать\".";
// "Продолжить" of an experiment whose plan is no longer in force: its
// criterion would be no plan's.
inline constexpr const char* kExperimentOfAPlanGone = "Расчет нельзя продолжить: он шел как эксперимент № ";
inline constexpr const char* kItsPlanIsGone =
    " плана формы 13, а этот план больше не действует, и критерий эксперимента не вошел бы ни в один план.";
inline constexpr const char* kPlanMadeAgain =
    "План формы 13 составлен заново: выполните его эксперименты кнопкой \"Выполнить эксперименты с\".";
inline constexpr const char* kThenStart = "Затем начните расчет кнопкой \"Начать\".";
// What sets a run's source back, as the refusal of "Продолжить" names it.
inline constexpr const char* kStartDateBack = "нажата кнопка \"JD = JD0\" (форма 10)";
inline constexpr const char* kDateTaken = "нажата кнопка \"DMY->JD\" (форма 10)";
inline constexpr const char* kPlanTookDate = "окно плана пересчитало дату (форма 13)";
inline constexpr const char* kObservatoryChosen = "выбрана обсерватория (форма 10)";
inline constexpr const char* kTableChosen = "выбрана таблица (форма 10)";
inline constexpr const char* kTableNotFound = "Не найдена таблица";
inline constexpr const char* kTableTitle = "Celvan6";
inline constexpr const char* kTableFailed = "Ошибка вычислений в таблицах";
inline constexpr const char* kSkippedLinesHead =
    "Пропущено строк в файле наблюдений (пустых, коротких или с неизвестным месяцем): ";

// Header lines of the report files.
inline constexpr const char* kPlanetHead = "планета  № ";
inline constexpr const char* kObservatoryHead = "   обсерватория ";
inline constexpr const char* kRejectedHead1 = "дата наблюдения и ";
inline constexpr const char* kRejectedHead2 = "отклонения по долготе (сек) широте (сек) и расстоянию (тыс.км.)";
inline constexpr const char* kTraceHead = "долгота и широта - юлианская дата наблюдения и операция, ";
inline constexpr const char* kObservedTraceLabel = "  GEO EQU (GEO ECL) Nabl      ";

}  // namespace form10text
