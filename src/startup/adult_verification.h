#pragma once

#include "platform/host/behaviour.h"
#include "platform/io/http.h"
#include "startup/adult_rules.h"
#include "startup/adult_view.h"

namespace darov {

class LoginExchange;

/// Adult verification: the form, six digits to type back, and the code that comes by text message. It can be left only
/// by passing it, and then logs in again.
class AdultVerification : public Behaviour {
public:
    AdultVerification(const Ref<PopUpLayer>& popUps, LoginExchange& login);

    void showAdultPopUp();

private:
    void bindForm();
    void chooseSex(int sexvalue);
    void toggleList(const DropDown& list);
    void chooseNationality(std::size_t index);
    void chooseCarrier(std::size_t index);
    void closeLists();
    void RequestAdultPass();
    void CloseAdultPopUp();
    static void Send_Email();

    void ResetRandomNum();
    void SecurityNumber_Okay_Btn();
    void closeSecurityNumberPopUp();
    Sequence PostRequest();

    void SendSms();
    void closeSmsPopUp();
    Sequence WaitForRequestSms(std::string code);

    void closeAdultOneButtonPopUp();

    AdultView view_;
    LoginExchange& login_;
    AdultForm form_;
    /// The form as it was when it passed its check.
    AdultForm submitted_;
    std::string svc_tx_seqno;
};

}  // namespace darov
