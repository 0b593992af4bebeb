#pragma once
// The options sheet's work without its windows: the values its Default buttons propose,
// what OK stores, and the checks of the rating-list page.
#include <array>
#include <optional>
#include <string>

#include "app/core/players/rating_list_info.h"
#include "app/core/session.h"

class ISettingsStore;
class IUi;

// The values edited in one showing of the folder and template pages; empty is unchanged.
struct sOptionsEdits {
    std::array<std::string, DEF_PATH_COUNT> paths;
    std::array<std::string, DEF_TEMPLATE_COUNT> templates;
};

// The Default button of the folder page: the documents' "Vantrel" folder for the user
// data, the program's template folder for the standard templates, the current user data
// folder for the others; without trailing separators.
std::string DefaultFolderValue(const CVexilSession& session, int row);
// The Default button of the template page: the standard template folder and the row's file.
std::string DefaultTemplateValue(const CVexilSession& session, int row);
// OK: every edited template, then every edited folder, is stored and takes effect.
void ApplyOptionsEdits(CVexilSession& session, ISettingsStore& store, const sOptionsEdits& edits);

// The type of a position of the type list (the types from RLT_UNNAMED on); nullopt when
// nothing is chosen.
std::optional<RatingListType> RatingListTypeFromPosition(int position);
int PositionFromRatingListType(RatingListType type);
// The label a browsed file gives: the label trimmed, or the file's name without folder
// and extension when it is empty.
std::string LabelForBrowsedFile(const std::string& label, const std::string& path);
// Add: the list is read once with its type; it is registered only when that works.
// False after a message saying why.
bool TryAddRatingList(CVexilSession& session, IUi& ui, const sRatinglistInfo& info);
std::string DeleteRatingListQuestion(const sRatinglistInfo& info);
