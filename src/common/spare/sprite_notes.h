/*
 * Holds plain numbers and flags that a sprite carries along, without acting on them: a setter only
 * stores, and its getter returns the value last set. MSSprite inherits them, and they start at 0
 * and false.
 */
#pragma once

namespace glovane {

/// Spare values that a game may hang on a sprite.
class SpriteNotes {
public:
    int getIdentity() const { return identity_; }
    void setIdentity(int identity) { identity_ = identity; }
    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    bool getIsBusy() const { return isBusy_; }
    void setIsBusy(bool isBusy) { isBusy_ = isBusy; }
    bool getIsBurned() const { return isBurned_; }
    void setIsBurned(bool isBurned) { isBurned_ = isBurned; }
    bool getIsItemReady() const { return isItemReady_; }
    void setIsItemReady(bool isItemReady) { isItemReady_ = isItemReady; }
    int getReceipe() const { return receipe_; }
    void setReceipe(int receipe) { receipe_ = receipe; }

private:
    int identity_ = 0;
    int index_ = 0;
    int receipe_ = 0;
    bool isBusy_ = false;
    bool isBurned_ = false;
    bool isItemReady_ = false;
};

}  // namespace glovane
