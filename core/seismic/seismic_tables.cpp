#include "core/seismic/seismic_tables.h"

#include "core/state/numbers.h"

namespace corvane {

std::vector<std::string> SeismicSelectionLines(const CalcState& s, int16_t mode) {
    std::vector<std::string> rows{" "};
    const std::string gap = "   ";
    switch (mode) {
    case UseGroupList:
        for (int i = 1; i <= 12; ++i)
            rows.push_back(s.UseGroupLetters[i] + gap + s.UseGroupNames[i]);
        break;
    case ImportanceList:
        for (int i = 1; i <= 3; ++i)
            rows.push_back(Format(s.ImportanceValues[i], "0.00") + gap + s.ImportanceTexts[i]);
        break;
    case ForceFactorList:
        for (int i = 1; i <= 17; ++i)
            rows.push_back(s.ForceFactorValues[i] == ForceFactorHeading
                               ? s.ForceFactorTexts[i]
                               : Format(s.ForceFactorValues[i], "0.00") + gap +
                                     s.ForceFactorTexts[i]);
        break;
    case PeriodBuildingList:
        for (int i = 1; i <= 3; ++i)
            rows.push_back(s.PeriodBuildingTexts[i]);
        break;
    case SoilFactorList:
        for (int i = 1; i <= 3; ++i)
            rows.push_back(Format(s.SoilFactorValues[i], "0.00") + gap + s.SoilFactorTexts[i]);
        break;
    default:
        break;
    }
    return rows;
}

bool TakeSeismicSelection(CalcState& s, int16_t mode, int row) {
    auto inTable = [row](const auto& table) {
        return row >= 0 && row < static_cast<int>(table.size());
    };
    switch (mode) {
    case UseGroupList:
        if (!inTable(s.UseGroupLetters)) return false;
        s.UseGroup = s.UseGroupLetters[row];
        return true;
    case ImportanceList:
        if (!inTable(s.ImportanceValues)) return false;
        s.SeismicImportance = s.ImportanceValues[row];
        return true;
    case ForceFactorList:
        // A heading row carries no factor: K stays as it was.
        if (!inTable(s.ForceFactorValues) || s.ForceFactorValues[row] == ForceFactorHeading)
            return false;
        s.ForceFactorK = s.ForceFactorValues[row];
        s.ForceFactorRow = static_cast<int16_t>(row); // rows share factors: the sheet names it
        return true;
    case SoilFactorList:
        if (!inTable(s.SoilFactorValues)) return false;
        s.SoilFactorS = s.SoilFactorValues[row];
        return true;
    default:
        return false;
    }
}

} // namespace corvane
