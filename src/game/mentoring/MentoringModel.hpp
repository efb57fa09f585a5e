/// The lists that the mentoring windows show: the own master's sect, the own apprentices and applicants, and
/// the rows of the masters board. Each list is replaced whole by a reply and announced on the model.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <string>
#include <vector>

namespace korivan {

struct SCMDMasterInfo;
struct SCMDPotentialInfo;

/// One member of a sect, with its codes turned into texts.
struct MasterVo {
    int id = 0;
    std::string name;
    int level = 0;
    std::string career;
    int sex = 0;
    std::string relation;
    std::string state;
    int levelReport = 0;
    int inMasterTime = 0;
    int reportTime = 0;
    int online = 0;
};

/// An apprentice or an applicant of the own sect.
struct PrenticeVo : MasterVo {};

/// One registered master of the board.
struct PotentialVo {
    int id = 0;
    std::string name;
    int level = 0;
    std::string career;
    int sex = 0;
    int masterValue = 0;
    int prenticeNum = 0;
    int registerTime = 0;
    int online = 0;
};

class MentoringModel : public EventDispatcher, public Single<MentoringModel> {
public:
    static constexpr Event<> UPDATE_MASTER{"update_master"};
    static constexpr Event<> UPDATE_PRENTICE{"update_prentice"};
    static constexpr Event<> UPDATE_POTENTIAL{"update_potential"};

    /// The state texts that the windows compare.
    static constexpr std::string_view kGraduated = "已出师";
    static constexpr std::string_view kApprentice = "学徒";
    static constexpr std::string_view kApplying = "申请中";

    static std::string careerText(int code);
    static std::string relationText(int code);
    static std::string stateText(int code);
    /// A career text back to its code; any other text counts as the first career.
    static int careerCode(std::string_view text);

    const std::vector<MasterVo>& masterList() const { return masterList_; }
    const std::vector<PrenticeVo>& prenticeList() const { return prenticeList_; }
    const std::vector<PotentialVo>& potentialList() const { return potentialList_; }

    /// A list that a short reply did not reach, or none at all, changes nothing and raises nothing.
    void setMasterList(const std::vector<SCMDMasterInfo>* array);
    void setPrenticeList(const std::vector<SCMDMasterInfo>* array);
    void setPotentialList(const std::vector<SCMDPotentialInfo>* array);

private:
    std::vector<MasterVo> masterList_;
    std::vector<PrenticeVo> prenticeList_;
    std::vector<PotentialVo> potentialList_;
};

/// A list that the codec padded for a body that ended before it: one blank element.
bool isPaddedList(const std::vector<SCMDMasterInfo>& array);
bool isPaddedList(const std::vector<SCMDPotentialInfo>& array);

} // namespace korivan
