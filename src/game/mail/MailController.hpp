/// Turns the mail windows' requests into module-19 commands, applies the replies, and shows the count of new
/// mail over the HUD's mail button.
#pragma once

#include "core/Controller.hpp"
#include "game/mail/events.hpp"

#include <optional>

namespace korivan {

class BitmapMovieClip;
class MailModel;
class MailGMView;
class MailView;
class MItemNumView;
class TextField;
class WriteMailView;
struct MailDraft;
struct SCMD19001;
struct SCMD19003;
struct SCMD19004;
struct SCMD19005;
struct SCMD19006;
struct SCMD19008;
struct SCMD19010;

class MailController : public Controller, public Single<MailController> {
public:
    MailController();
    ~MailController() override;

    /// Made on first use and kept.
    const Ref<MailView>& mailView();
    /// Empty until the first write request.
    const Ref<WriteMailView>& writeMailView() const { return writeMailView_; }
    /// Empty until the first count request.
    const Ref<MItemNumView>& itemNumView() const { return itemNumView_; }
    const Ref<MailGMView>& mailGM() const { return mailGM_; }

    /// The count of new mail, made on first use.
    const Ref<TextField>& mailNum();
    /// The ring that may stand round the mail button, made on first use.
    const Ref<BitmapMovieClip>& quanMC();
    /// The HUD hides and shows the count and the ring with its other parts; neither is made for it.
    void setMarksVisible(bool visible);

protected:
    void init() override;

private:
    void listenToReplies();
    void listenToWindows();
    void openMailbox();
    void openWriteMail(const MailDraft& draft);
    void openFeedback();
    void openItemNum(int most);
    void writeMail(const OutgoingMail& mail);
    void deleteMails(const std::vector<int>& ids);
    void onSent(const SCMD19001& reply);
    void onDeleted(const SCMD19003& reply);
    void onPage(const SCMD19004& reply);
    void onNewMail(const SCMD19005& reply);
    void onTaken(const SCMD19006& reply);
    void onReadDeleted(const SCMD19008& reply);
    void onFeedback(const SCMD19010& reply);
    void placeMarks();
    void removeMarks();

    MailModel& model_;
    Ref<MailView> mailView_;
    Ref<WriteMailView> writeMailView_;
    Ref<MItemNumView> itemNumView_;
    Ref<MailGMView> mailGM_;
    Ref<TextField> mailNum_;
    Ref<BitmapMovieClip> quanMC_;
    /// The letter last sent, until its answer comes: a refusal gives it back to the write window.
    std::optional<OutgoingMail> unsent_;
};

} // namespace korivan
