/*
 * Fills the seismic selection list from the tables in CalcState and stores the value of a row
 * picked from it. SeismicSelectionLines and TakeSeismicSelection agree on rows by index alone:
 * list row i stands for slot i of the table, so both need the same mode and the leading blank row
 * must stay.
 */
#include "core/seismic/seismic_tables.h"

#include "core/state/numbers.h"

namespace corvane {

std::vector<std::string> SeismicSelectionLines(const CalcState& s, SeismicList mode) {
    std::vector<std::string> rows{" "};
    const std::string gap = "   ";
    switch (mode) {
    case SeismicList::UseGroupList:
        for (int i = 1; i <= 12; ++i)
            rows.push_back(s.UseGroupLetters[i] + gap + s.UseGroupNames[i]);
        break;
    case SeismicList::ImportanceList:
        for (int i = 1; i <= 3; ++i)
            rows.push_back(Format(s.ImportanceValues[i], "0.00") + gap + s.ImportanceTexts[i]);
        break;
    case SeismicList::ForceFactorList:
        // A heading shows its text without a number but still takes a row, so the rows below it
        // keep their table index.
        for (int i = 1; i <= 17; ++i)
            rows.push_back(s.ForceFactorValues[i] == ForceFactorHeading
                               ? s.ForceFactorTexts[i]
                               : Format(s.ForceFactorValues[i], "0.00") + gap +
                                     s.ForceFactorTexts[i]);
        break;
    case SeismicList::PeriodBuildingList:
        for (int i = 1; i <= 3; ++i)
            rows.push_back(s.PeriodBuildingTexts[i]);
        break;
    case SeismicList::SoilFactorList:
        for (int i = 1; i <= 3; ++i)
            rows.push_back(Format(s.SoilFactorValues[i], "0.00") + gap + s.SoilFactorTexts[i]);
        break;
    default:
        break;
    }
    return rows;
}

bool TakeSeismicSelection(CalcState& s, SeismicList mode, int row) {
    // The limit is the table's own size, not the number of rows listed, and slot 0 passes.
    auto inTable = [row](const auto& table) {
        return row >= 0 && row < static_cast<int>(table.size());
    };
    switch (mode) {
    case SeismicList::UseGroupList:
        if (!inTable(s.UseGroupLetters)) return false;
        s.UseGroup = s.UseGroupLetters[row];
        return true;
    case SeismicList::ImportanceList:
        if (!inTable(s.ImportanceValues)) return false;
        s.SeismicImportance = s.ImportanceValues[row];
        return true;
    // The range test stands first in the condition, so a row outside the table is refused before
    // its value is read.
    case SeismicList::ForceFactorList:
        // A heading row carries no factor: K stays as it was.
        if (!inTable(s.ForceFactorValues) || s.ForceFactorValues[row] == ForceFactorHeading)
            return false;
        s.ForceFactorK = s.ForceFactorValues[row];
        s.ForceFactorRow = static_cast<int16_t>(row); // rows share factors: the sheet names it
        return true;
    case SeismicList::SoilFactorList:
        if (!inTable(s.SoilFactorValues)) return false;
        s.SoilFactorS = s.SoilFactorValues[row];
        return true;
    // The period buildings land here too: a click in their list changes nothing.
    default:
        return false;
    }
}

} // namespace corvane
