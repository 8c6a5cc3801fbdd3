#pragma once

namespace darov {

/// The own room.
class MyRoomScreen {
public:
    virtual void SuccessProfileChange() = 0;

protected:
    ~MyRoomScreen() = default;
};

/// The own room's vault.
class VaultScreen {
public:
    virtual void SuccessDeposit() = 0;
    virtual void SuccessWithdaw() = 0;
    /// The deposit or withdrawal was refused.
    virtual void changeCanout() = 0;

protected:
    ~VaultScreen() = default;
};

/// The own room's nickname change.
class NicknameScreen {
public:
    virtual void SuccessNicknameChange() = 0;
    /// The name is taken.
    virtual void FailNicknameChange() = 0;
    /// Refused without a reason.
    virtual void FailNicknameChange2() = 0;

protected:
    ~NicknameScreen() = default;
};

}  // namespace darov
