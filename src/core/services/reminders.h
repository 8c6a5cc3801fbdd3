#pragma once

/// The local notifications that remind the player of a membership's end, the free spin and a mined jewel. Scheduling a
/// reminder replaces the earlier one of its kind.
namespace darov::reminders {

/// The three switches. Each stores the choice, then schedules or cancels what it governs: for push, the topic and the
/// membership reminders.
void setPushOn(bool on);
void setSlotOn(bool on);
void setJewelOn(bool on);

/// The settings skip a reminder whose moment has passed; a purchase schedules it regardless.
enum class Rule { Settings, Purchase };

/// Only while push is on.
void setVipNoti(Rule rule);
void setRvipNoti(Rule rule);
/// The two VIP reminders.
void CancelVipNoti();
/// All four membership reminders.
void Cancel_Vip_Noti();
/// After a purchase, once the owned items and User::vip_count are rebuilt.
void checkVipnoti();

/// At User::SpinUpdateTime, when the stored next spin lies ahead.
void setSlotNoti();
/// After a spin's result: at User::SpinUpdateTime, when the switch is on.
void renewSlotNoti();
void CancelSlotNoti();

/// At User::JewelRemainTime, when the stored end of mining lies ahead.
void setJewelNoti();
/// When a new mining period has begun: setJewelNoti(), when the switch is on.
void renewJewelNoti();
void CancelJewelNoti();

}  // namespace darov::reminders
