#include "game/scripts/UI/PopUps/message_pop_up_view.h"

namespace MX::Scripts::UI {
namespace {

void ShowPlain(engine::Label* label, const std::string& text) {
    if (!label) return;
    label->richText = false;
    label->SetText(text);
}

}  // namespace

void MessagePopUpView::Inject(engine::Injector& in) {
    in.Member(inputListener);
    QVPopUpView::Inject(in);
}

void MessagePopUpView::OnPopUpShow(const std::string& title, const std::string& body) {
    ShowPlain(TitleText.Get(), title);
    ShowPlain(BodyText.Get(), body);
    // Subscribed after the menus below, which see the pop-up open and leave the key to it.
    if (inputListener) backConnection_ = inputListener->OnBack().Connect([this] { Ok(); });
}

void MessagePopUpView::OnPopUpHide() { backConnection_.Disconnect(); }

void MessagePopUpView::Ok() { PopUpButtonClick(QV::Modules::UI::PopUpEventTypes::Ok); }

}  // namespace MX::Scripts::UI
