#pragma once

// The table as assistive technology sees it: the view is a list of piles in reading order, each pile
// a list of its cards from the bottom up, named as a player says them ("Tableau 3: Queen of Hearts,
// 5 cards, 2 face down"; "Queen of Hearts"; "face-down card"). The keyboard's focus is the focused
// pile, and every change of it is announced.

class QWidget;

namespace quillon {

class KeyboardPlay;

// Makes the view's accessible interface answer from keyboard play's piles and names.
void InstallTableAccessible(QWidget* view, KeyboardPlay* play);
// Tells assistive technology that the keyboard's focus moved (or what it shows changed).
void AnnounceTableFocus(QWidget* view, KeyboardPlay* play);

}  // namespace quillon
