// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BrowserBridge.h"

#include <emscripten.h>

#include <cstdlib>

// The JavaScript side of every call: each hands its arguments to the page's module, which the
// page gives the program as Module.page. A text coming back is copied into the program's memory,
// which the caller frees.

EM_JS(char *, vornelik_text_of, (int what, int index), {
    const text = String(Module.page.text(what, index));
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

// UTF8ToString decodes each pointer into a JavaScript string of its own during the call, so the
// caller's buffers need to live no longer than the call. The language goes alone and the other six
// under names; since all seven are plain strings in C++, two swapped arguments would compile and
// show up only as wrong words on the page.
EM_JS(void, vornelik_set_page_texts, (const char *language, const char *menu, const char *ended, const char *again,
                                      const char *cases, const char *views, const char *commands), {
    Module.page.setPageTexts(UTF8ToString(language), {menu: UTF8ToString(menu), ended: UTF8ToString(ended),
                                                      again: UTF8ToString(again), cases: UTF8ToString(cases),
                                                      views: UTF8ToString(views), commands: UTF8ToString(commands)});
});

EM_JS(void, vornelik_add_language_link, (const char *code, const char *name), {
    Module.page.addLanguageLink(UTF8ToString(code), UTF8ToString(name));
});

// The rectangle crosses as four ints, because EM_JS passes only numbers and pointers, and is put
// together again as [left, top, width, height], the order that the other calls with a box use too.
// The !! turns the 0 or 1 of a C++ bool into a JavaScript boolean.
EM_JS(void, vornelik_add_field, (const char *name, int index, int left, int top, int width, int height,
                                 const char *text, int takesNegative), {
    Module.page.addField(UTF8ToString(name), index, [left, top, width, height], UTF8ToString(text), !!takesNegative);
});

EM_JS(void, vornelik_add_label, (const char *name, int left, int top, int width, int height, const char *caption,
                                 const char *family, double points, int bold, int italic, int alignment,
                                 int colour, int opaque, const char *buddy), {
    Module.page.addLabel(UTF8ToString(name), [left, top, width, height], UTF8ToString(caption),
                         {family: UTF8ToString(family), points: points, bold: !!bold, italic: !!italic},
                         alignment, colour, !!opaque, UTF8ToString(buddy));
});

EM_JS(void, vornelik_add_button, (const char *name, int index, int left, int top, int width, int height,
                                  const char *caption), {
    Module.page.addButton(UTF8ToString(name), index, [left, top, width, height], UTF8ToString(caption));
});

EM_JS(void, vornelik_add_menu_item, (const char *name, int index, const char *caption), {
    Module.page.addMenuItem(UTF8ToString(name), index, UTF8ToString(caption));
});

// The colours come as signed ints: a value with its top bit set would reach the page negative,
// 0xFF000000 as -16777216, while one such as 0x00909090 arrives unchanged as 9474192.
EM_JS(void, vornelik_style_controls, (const char *family, double fieldPoints, double buttonPoints, int background,
                                      int buttonFace, int border, int borderPixels, int focus, int focusPixels,
                                      int columnRight), {
    Module.page.styleControls({family: UTF8ToString(family), fieldPoints: fieldPoints, buttonPoints: buttonPoints,
                               background: background, buttonFace: buttonFace, border: border,
                               borderPixels: borderPixels, focus: focus, focusPixels: focusPixels,
                               columnRight: columnRight});
});

EM_JS(void, vornelik_set_tab_order, (const char *name, int position), {
    Module.page.setTabOrder(UTF8ToString(name), position);
});

EM_JS(void, vornelik_add_classic_case, (const char *name, const char *query), {
    Module.page.addClassicCase(UTF8ToString(name), UTF8ToString(query));
});

EM_JS(void, vornelik_add_classic_case_variant, (const char *caption, const char *spokenName, const char *query), {
    Module.page.addClassicCaseVariant(UTF8ToString(caption), UTF8ToString(spokenName), UTF8ToString(query));
});

EM_JS(void, vornelik_set_diagram_name, (const char *name), {
    Module.page.setDiagramName(UTF8ToString(name));
});

EM_JS(void, vornelik_show_window, (int width, int height), {
    Module.page.showWindow(width, height);
});

EM_JS(void, vornelik_add_view_label, (const char *name, int left, int top, int width, int height,
                                      const char *caption, const char *family, double points, int colour,
                                      int alignment), {
    Module.page.addViewLabel(UTF8ToString(name), [left, top, width, height], UTF8ToString(caption),
                             {family: UTF8ToString(family), points: points}, colour, alignment);
});

EM_JS(void, vornelik_show_view_label, (const char *name, int shown, int left, int top, int width, int height), {
    Module.page.showViewLabel(UTF8ToString(name), !!shown, [left, top, width, height]);
});

EM_JS(void, vornelik_add_view_switch, (int index, const char *caption, const char *parameter, int on), {
    Module.page.addViewSwitch(index, UTF8ToString(caption), UTF8ToString(parameter), !!on);
});

// The choices travel as one text with a newline between them and split makes the list again, so no
// choice may contain a newline. An empty text splits into a list of one empty choice, not into an
// empty list.
EM_JS(void, vornelik_add_pole_pairs, (int viewIndex, const char *caption, const char *parameter, const char *choices,
                                      int fewest, int chosen), {
    Module.page.addPolePairs(viewIndex, UTF8ToString(caption), UTF8ToString(parameter),
                             UTF8ToString(choices).split('\n'), fewest, chosen);
});

// Two lists cross here, the slot choices and the harmonic choices, each joined by newlines; the
// pitch has a single text instead, with its value in the number beside it. The chosen q, pitch and
// harmonic go as plain numbers.
EM_JS(void, vornelik_add_winding, (int viewIndex, const char *slotsCaption, const char *slotsParameter,
                                   const char *slotChoices, const char *pitchCaption, const char *pitchParameter,
                                   const char *pitchText, int q, int pitch, const char *harmonicCaption,
                                   const char *harmonicParameter, const char *harmonicChoices, int harmonic), {
    Module.page.addWinding(viewIndex, UTF8ToString(slotsCaption), UTF8ToString(slotsParameter),
                           UTF8ToString(slotChoices).split('\n'), UTF8ToString(pitchCaption),
                           UTF8ToString(pitchParameter), UTF8ToString(pitchText), q, pitch,
                           UTF8ToString(harmonicCaption), UTF8ToString(harmonicParameter),
                           UTF8ToString(harmonicChoices).split('\n'), harmonic);
});

EM_JS(void, vornelik_show_winding_choices, (int shown), {
    Module.page.showWindingChoices(!!shown);
});

// One import serves three questions, told apart by number: chosenWinding asks 0 for q and 1 for
// the pitch, and chosenHarmonic asks 2. The page's windingChosen must keep the same numbering.
EM_JS(int, vornelik_winding_chosen, (int which), {
    return Module.page.windingChosen(which);
});

// Choices and values are split separately, so both lists must be joined in the same order for an
// entry of one to match its entry in the other.
EM_JS(void, vornelik_add_frame_speeds, (int viewIndex, const char *caption, const char *parameter,
                                        const char *choices, const char *values, int chosen, int rotorChoice), {
    Module.page.addFrameSpeeds(viewIndex, UTF8ToString(caption), UTF8ToString(parameter),
                               UTF8ToString(choices).split('\n'), UTF8ToString(values).split('\n'), chosen,
                               rotorChoice);
});

EM_JS(void, vornelik_show_frame_speeds, (int shown, int rotorOffered, int chosen), {
    Module.page.showFrameSpeeds(!!shown, !!rotorOffered, chosen);
});

// The result is turned into a 32-bit integer on its way back, as with every import here that
// returns int: a fraction would lose its decimals, and undefined would arrive as 0.
EM_JS(int, vornelik_frame_speed_chosen, (), {
    return Module.page.frameSpeedChosen();
});

EM_JS(int, vornelik_pole_pairs_chosen, (), {
    return Module.page.polePairsChosen();
});

EM_JS(void, vornelik_set_view_label_text, (const char *name, const char *text), {
    Module.page.setViewLabelText(UTF8ToString(name), UTF8ToString(text));
});

EM_JS(void, vornelik_set_view_label_name, (const char *name, const char *text), {
    Module.page.setViewLabelName(UTF8ToString(name), UTF8ToString(text));
});

EM_JS(void, vornelik_add_animation_command, (int index, const char *caption, int showsPause), {
    Module.page.addAnimationCommand(index, UTF8ToString(caption), !!showsPause);
});

EM_JS(void, vornelik_show_paused, (int paused), {
    Module.page.showPaused(!!paused);
});

EM_JS(void, vornelik_set_view_switch_on, (int index, int on), {
    Module.page.setViewSwitchOn(index, !!on);
});

EM_JS(void, vornelik_add_rotor_push, (int viewIndex, int index, const char *caption, const char *spokenName), {
    Module.page.addRotorPush(viewIndex, index, UTF8ToString(caption), UTF8ToString(spokenName));
});

EM_JS(void, vornelik_show_rotor_pushes, (int shown), {
    Module.page.showRotorPushes(!!shown);
});

EM_JS(void, vornelik_add_projector_switch, (const char *caption, const char *parameter, int on), {
    Module.page.addProjectorSwitch(UTF8ToString(caption), UTF8ToString(parameter), !!on);
});

EM_JS(int, vornelik_projector_on, (), {
    return Module.page.projectorOn() ? 1 : 0;
});

EM_JS(void, vornelik_set_background, (int colour), {
    Module.page.setBackground(colour);
});

EM_JS(void, vornelik_set_label_colour, (const char *name, int colour), {
    Module.page.setLabelColour(UTF8ToString(name), colour);
});

EM_JS(void, vornelik_announce, (const char *status), {
    Module.page.announce(UTF8ToString(status));
});

EM_JS(void, vornelik_mark_heading, (const char *name), {
    Module.page.markHeading(UTF8ToString(name));
});

EM_JS(void, vornelik_hide_from_assistive_technology, (const char *name), {
    Module.page.hideFromAssistiveTechnology(UTF8ToString(name));
});

EM_JS(void, vornelik_add_save_commands, (const char *picture, const char *vectors, const char *animation,
                                         const char *cancel), {
    Module.page.addSaveCommands(UTF8ToString(picture), UTF8ToString(vectors), UTF8ToString(animation),
                                UTF8ToString(cancel));
});

EM_JS(void, vornelik_make_animation, (const char *query, double width, double height, const char *text,
                                     const char *saved), {
    Module.page.makeAnimation(UTF8ToString(query), width, height, UTF8ToString(text), UTF8ToString(saved));
});

EM_JS(int, vornelik_makes_animation, (), {
    return Module.page.makesAnimation() ? 1 : 0;
});

// One channel for the three reports of an animation, told apart by `what`: "progress", "made" and
// "failed". The slice copies the bytes out of the program's memory, so that the page may keep them
// after the C++ string is gone; a subarray would be a mere view of memory that is soon reused.
// With length 0 the page gets null instead of an empty array.
EM_JS(void, vornelik_tell_animation, (const char *what, const char *text, double done, const char *bytes, int length), {
    Module.page.tellAnimation(UTF8ToString(what), UTF8ToString(text), done,
                              length ? HEAPU8.slice(bytes, bytes + length) : null);
});

// Returns 0 and leaves both buffers untouched when the page has nothing changed to give. Otherwise
// `place` receives four ints, x, y, width and height of the changed part, counted from the corner
// of the area asked for. HEAP32 is indexed in ints and not in bytes, hence the shift by 2. The
// rgba buffer must hold width * height * 4 bytes, and the changed part must lie inside that area.
EM_JS(int, vornelik_caption_pixels, (int left, int top, int width, int height, std::uint8_t *rgba, int *place), {
    const changed = Module.page.captionPixels(left, top, width, height);
    if (!changed)
        return 0;
    const [x, y, across, down] = changed.place;
    HEAP32.set(changed.place, place >> 2);
    for (let row = 0; row < down; ++row) {
        // The page's pixels are packed with rows of `across` pixels, while the target's rows are
        // `width` pixels long, so each row is copied by itself. With width 100 and a place of 10,
        // 5, 20, 3, row 1 reads bytes 80 to 159 and writes from byte ((5 + 1) * 100 + 10) * 4 =
        // 2440.
        HEAPU8.set(changed.pixels.subarray(row * across * 4, (row + 1) * across * 4),
                   rgba + ((y + row) * width + x) * 4);
    }
    return 1;
});

// EM_ASYNC_JS suspends the C++ caller until the promise settles, while the browser goes on
// handling events and drawing. To the caller it looks like an ordinary blocking call, but the
// page's state may have changed by the time it returns.
EM_ASYNC_JS(void, vornelik_fonts_loaded, (), {
    await Module.page.fontsLoaded();
});

// The length is given apart from the pointer, since the bytes may contain zeros that would end a C
// string. They are copied by slice, so the page owns what it saves and the program may free its
// own at once.
EM_JS(void, vornelik_download, (const char *name, const char *bytes, int length, const char *type), {
    Module.page.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + length), UTF8ToString(type));
});

EM_JS(void, vornelik_add_angle_slider, (const char *name), {
    Module.page.addAngleSlider(UTF8ToString(name));
});

// An angle of -1 is the sign to hide the angle, sent by hideAngle; a real angle must therefore not
// be negative.
EM_JS(void, vornelik_show_angle, (int angle, int last), {
    Module.page.showAngle(angle, last);
});

EM_JS(int, vornelik_chosen_angle, (), {
    return Module.page.chosenAngle();
});

EM_JS(int, vornelik_view_switch_on, (int index), {
    return Module.page.viewSwitchOn(index) ? 1 : 0;
});

// Asks the page for its whole viewport and returns one entry, so the numbers in Browser::viewport
// must follow the order of the page's list.
EM_JS(double, vornelik_viewport, (int what), {
    return Module.page.viewport()[what];
});

EM_JS(void, vornelik_place, (double zoom, int width, int height, double clientWidth, double clientHeight,
                             double shift, int compact, int barLeft, int barTop), {
    Module.page.place(zoom, width, height, clientWidth, clientHeight, shift, !!compact, barLeft, barTop);
});

// Does not suspend: it returns at once with what the page gives. Waiting is left to
// vornelik_wait_for_event.
EM_JS(int, vornelik_next_event, (), {
    return Module.page.nextEvent();
});

EM_JS(void, vornelik_set_caption, (const char *label, const char *text), {
    Module.page.setCaption(UTF8ToString(label), UTF8ToString(text));
});

EM_JS(void, vornelik_set_description, (const char *text), {
    Module.page.setDescription(UTF8ToString(text));
});

// Nothing is copied here: the page gets a view of the whole memory and the pointer, which is a
// byte offset into it. HEAPU8 is passed anew on each call because the view is replaced when the
// memory grows, so the page should read it during the call and not keep it.
EM_JS(void, vornelik_put_pixels, (const std::uint32_t *pixels, int height, int stride, int atX, int atY, int left,
                                  int top, int changedWidth, int changedHeight), {
    Module.page.putPixels(HEAPU8, pixels, height, stride, atX, atY, left, top, changedWidth, changedHeight);
});

EM_JS(void, vornelik_show_error, (const char *line), {
    Module.page.showError(UTF8ToString(line));
});

// Lets a C++ loop run in step with the page: the program stays suspended until the page's promise
// resolves, which leaves the browser free to draw in between.
EM_ASYNC_JS(void, vornelik_next_refresh, (), {
    await Module.page.nextRefresh();
});

EM_ASYNC_JS(void, vornelik_sleep, (double milliseconds), {
    await Module.page.sleep(milliseconds);
});

EM_ASYNC_JS(void, vornelik_wait_for_event, (double milliseconds), {
    await Module.page.waitForEvent(milliseconds);
});

EM_ASYNC_JS(void, vornelik_show_warning, (const char *prompt, const char *title), {
    await Module.page.showWarning(UTF8ToString(prompt), UTF8ToString(title));
});

EM_ASYNC_JS(void, vornelik_end, (), {
    await Module.page.end();
});

namespace Browser {

namespace {

// These numbers are the `what` of the page's text function and must match it, so a new one needs
// its counterpart there. Only fieldTextOf comes with an index of its own; the others are asked
// with 0.
enum TextOf { queryText = 0, decimalText = 1, groupText = 2, minusText = 3, fieldTextOf = 4 };

// Fetches a text from the page and takes care of its memory, so that callers get an ordinary
// string and free nothing.
std::string textOf(TextOf what, int index = 0)
{
    // The copy was made with the page's _malloc, which is the program's own malloc, so std::free
    // is its proper counterpart. The string must be built before the free, and it ends at the
    // first zero byte.
    char *copy = vornelik_text_of(what, index);
    std::string text(copy);
    std::free(copy);
    return text;
}

} // namespace

// These ask the page again at every call and keep nothing, so each answer is the page's current
// one.
std::string query() { return textOf(queryText); }
std::string decimalSeparator() { return textOf(decimalText); }
std::string groupSeparator() { return textOf(groupText); }
std::string minusSign() { return textOf(minusText); }
std::string fieldText(int index) { return textOf(fieldTextOf, index); }

void setPageTexts(const char *language, const char *menu, const char *ended, const char *again, const char *cases,
                  const char *views, const char *commands)
{
    vornelik_set_page_texts(language, menu, ended, again, cases, views, commands);
}

void addLanguageLink(const char *code, const char *name) { vornelik_add_language_link(code, name); }

void addField(const char *name, int index, Rect twips, const std::string &text, bool takesNegative)
{
    vornelik_add_field(name, index, twips.left, twips.top, twips.width, twips.height, text.c_str(), takesNegative);
}

void addLabel(const char *name, Rect twips, const char *caption, const char *fontFamily, double points, bool bold,
              bool italic, int alignment, std::int32_t textColour, bool opaque, const char *buddy)
{
    vornelik_add_label(name, twips.left, twips.top, twips.width, twips.height, caption, fontFamily, points, bold,
                       italic, alignment, textColour, opaque, buddy);
}

void addButton(const char *name, int index, Rect twips, const char *caption)
{
    vornelik_add_button(name, index, twips.left, twips.top, twips.width, twips.height, caption);
}

void addMenuItem(const char *name, int index, const char *caption)
{
    vornelik_add_menu_item(name, index, caption);
}

// The casts to int keep the 32 bits of each colour as they are; the imports have no unsigned
// parameters.
void styleControls(const char *fontFamily, double fieldPoints, double buttonPoints, std::uint32_t background,
                   std::uint32_t buttonFace, std::uint32_t border, int borderPixels, std::uint32_t focus,
                   int focusPixels, int columnRightTwips)
{
    vornelik_style_controls(fontFamily, fieldPoints, buttonPoints, int(background), int(buttonFace), int(border),
                            borderPixels, int(focus), focusPixels, columnRightTwips);
}

void setTabOrder(const char *name, int position) { vornelik_set_tab_order(name, position); }
void addClassicCase(const char *name, const char *query) { vornelik_add_classic_case(name, query); }
void addClassicCaseVariant(const char *caption, const char *spokenName, const char *query)
{
    vornelik_add_classic_case_variant(caption, spokenName, query);
}
void setDiagramName(const char *name) { vornelik_set_diagram_name(name); }
void showWindow(Size layoutTwips) { vornelik_show_window(layoutTwips.width, layoutTwips.height); }

void addViewLabel(const char *name, Rect twips, const char *caption, const char *fontFamily, double points,
                  std::int32_t textColour, int alignment)
{
    vornelik_add_view_label(name, twips.left, twips.top, twips.width, twips.height, caption, fontFamily, points,
                            textColour, alignment);
}

void showViewLabel(const char *name, bool shown, Rect twips)
{
    vornelik_show_view_label(name, shown, twips.left, twips.top, twips.width, twips.height);
}

void addViewSwitch(int index, const char *caption, const char *parameter, bool on)
{
    vornelik_add_view_switch(index, caption, parameter, on);
}

bool viewSwitchOn(int index) { return vornelik_view_switch_on(index) != 0; }

void addPolePairs(int viewIndex, const char *caption, const char *parameter, const std::vector<std::string> &choices,
                  int fewest, int chosen)
{
    // The newline goes before every choice but the first, so "1", "2", "3" become "1\n2\n3" with
    // none at the end, which the page would split into an extra empty choice. An empty first
    // choice would leave `lines` empty and drop out, shifting the positions of the rest.
    std::string lines;
    for (const std::string &choice : choices)
        lines += (lines.empty() ? "" : "\n") + choice;
    vornelik_add_pole_pairs(viewIndex, caption, parameter, lines.c_str(), fewest, chosen);
}

int chosenPolePairs() { return vornelik_pole_pairs_chosen(); }

void addFrameSpeeds(int viewIndex, const char *caption, const char *parameter, const std::vector<std::string> &choices,
                    const std::vector<std::string> &values, int chosen, int rotorChoice)
{
    const auto lines = [](const std::vector<std::string> &items) {
        std::string joined;
        for (const std::string &item : items)
            joined += (joined.empty() ? "" : "\n") + item;
        return joined;
    };
    // The joined strings are temporaries that live until the end of this statement, so their
    // c_str() pointers hold throughout the call. Storing such a pointer in a variable first would
    // leave it dangling.
    vornelik_add_frame_speeds(viewIndex, caption, parameter, lines(choices).c_str(), lines(values).c_str(), chosen, rotorChoice);
}

void showFrameSpeeds(bool shown, bool rotorOffered, int chosen)
{
    vornelik_show_frame_speeds(shown ? 1 : 0, rotorOffered ? 1 : 0, chosen);
}

int chosenFrameSpeed() { return vornelik_frame_speed_chosen(); }

void addWinding(int viewIndex, const WindingChoices &choices, WindingLayout chosen, int harmonic)
{
    // The lambda's own `choices` is a list of texts and hides the WindingChoices parameter of the
    // same name within its body.
    const auto lines = [](const std::vector<std::string> &choices) {
        std::string joined;
        for (const std::string &choice : choices)
            joined += (joined.empty() ? "" : "\n") + choice;
        return joined;
    };
    vornelik_add_winding(viewIndex, choices.slotsCaption.c_str(), choices.slotsParameter.c_str(),
                         lines(choices.slotChoices).c_str(), choices.pitchCaption.c_str(),
                         choices.pitchParameter.c_str(), choices.pitchText.c_str(), chosen.q, chosen.pitch,
                         choices.harmonicCaption.c_str(), choices.harmonicParameter.c_str(),
                         lines(choices.harmonicChoices).c_str(), harmonic);
}

WindingLayout chosenWinding()
{
    // The pitch is asked for only when q is above zero. With q = 0 the result is {0, 0}, whatever
    // pitch the page still holds; with q = 2 and a pitch of 5 it is {2, 5}.
    const int q = vornelik_winding_chosen(0);
    return {q, q > 0 ? vornelik_winding_chosen(1) : 0};
}

int chosenHarmonic() { return vornelik_winding_chosen(2); }

void addAnimationCommand(int index, const char *caption, bool showsPause)
{
    vornelik_add_animation_command(index, caption, showsPause ? 1 : 0);
}

void showPaused(bool paused) { vornelik_show_paused(paused ? 1 : 0); }

void addAngleSlider(const char *name) { vornelik_add_angle_slider(name); }

void showAngle(int angle, int last) { vornelik_show_angle(angle, last); }

// Shares the import of showAngle, with -1 in place of an angle.
void hideAngle() { vornelik_show_angle(-1, 0); }

int chosenAngle() { return vornelik_chosen_angle(); }

void setViewSwitchOn(int index, bool on) { vornelik_set_view_switch_on(index, on ? 1 : 0); }

void addRotorPush(int viewIndex, int index, const char *caption, const char *spokenName)
{
    vornelik_add_rotor_push(viewIndex, index, caption, spokenName);
}

void showRotorPushes(bool shown) { vornelik_show_rotor_pushes(shown ? 1 : 0); }

void showWindingChoices(bool shown) { vornelik_show_winding_choices(shown ? 1 : 0); }

void addProjectorSwitch(const char *caption, const char *parameter, bool on)
{
    vornelik_add_projector_switch(caption, parameter, on ? 1 : 0);
}

bool projectorOn() { return vornelik_projector_on() != 0; }
void addSaveCommands(const char *picture, const char *vectors, const char *animation, const char *cancel)
{
    vornelik_add_save_commands(picture, vectors, animation, cancel);
}
void makeAnimation(const std::string &query, double width, double height, const std::string &text,
                   const std::string &saved)
{
    vornelik_make_animation(query.c_str(), width, height, text.c_str(), saved.c_str());
}
bool makesAnimation() { return vornelik_makes_animation() != 0; }
void animationProgress(const std::string &text, double done)
{
    vornelik_tell_animation("progress", text.c_str(), done, nullptr, 0);
    // Even a sleep of 0 suspends the program and gives the browser a turn, so it can draw the
    // progress and handle a click between two pieces of long work. Without it the report could
    // stay unseen until the work ends. Callers must therefore expect events to arrive during this
    // call.
    sleep(0);
}
void animationMade(const std::string &name, const std::string &bytes)
{
    // Sends the size with data(), as the animation's bytes may contain zeros. For this report the
    // text is the file's name, and done is 1, the full amount.
    vornelik_tell_animation("made", name.c_str(), 1, bytes.data(), int(bytes.size()));
}
void animationFailed(const std::string &text) { vornelik_tell_animation("failed", text.c_str(), 0, nullptr, 0); }
Rect captionPixels(Rect device, std::uint8_t *rgba)
{
    // Filled by the page only when the call returns nonzero. Otherwise the empty rectangle is
    // returned, which tells the caller that rgba was not written. The rectangle returned counts
    // from the corner of `device`, not from that of the canvas.
    int place[4] = {};
    if (vornelik_caption_pixels(device.left, device.top, device.width, device.height, rgba, place) == 0)
        return {};
    return {place[0], place[1], place[2], place[3]};
}
void fontsLoaded() { vornelik_fonts_loaded(); }
void download(const std::string &name, const std::string &bytes, const char *type)
{
    vornelik_download(name.c_str(), bytes.data(), int(bytes.size()), type);
}
void setBackground(Colour colour) { vornelik_set_background(std::int32_t(colour)); }
void setLabelColour(const char *name, Colour colour) { vornelik_set_label_colour(name, std::int32_t(colour)); }
void hideFromAssistiveTechnology(const char *name) { vornelik_hide_from_assistive_technology(name); }
void markHeading(const char *name) { vornelik_mark_heading(name); }
void announce(const std::string &status) { vornelik_announce(status.c_str()); }

void setViewLabelText(const char *name, const std::string &text) { vornelik_set_view_label_text(name, text.c_str()); }
void setViewLabelName(const char *name, const std::string &text) { vornelik_set_view_label_name(name, text.c_str()); }

Viewport viewport()
{
    // Eight calls, each for one number by its position in the page's list; the sixth, number 5, is
    // a flag and becomes a bool. None of them suspends, so no event of the page can come between
    // them and all eight describe the same moment.
    return {vornelik_viewport(0), vornelik_viewport(1), vornelik_viewport(2), vornelik_viewport(3),
            vornelik_viewport(4), vornelik_viewport(5) != 0, vornelik_viewport(6),
            vornelik_viewport(7)};
}

void place(double zoom, Size canvasPixels, double clientWidth, double clientHeight, double shift, bool compact,
           Point bar)
{
    vornelik_place(zoom, canvasPixels.width, canvasPixels.height, clientWidth, clientHeight, shift, compact, bar.x,
                   bar.y);
}
int nextEvent() { return vornelik_next_event(); }
void setCaption(const char *label, const std::string &text) { vornelik_set_caption(label, text.c_str()); }
void setDescription(const std::string &text) { vornelik_set_description(text.c_str()); }

void putDrawing(const PixelBuffer &pixels, Rect changed, Point at)
{
    // `at` goes before the changed rectangle, and all are plain ints, so a mistake in their order
    // would compile. The buffer must stay alive and unaltered until the call returns, since the
    // page reads the pixels straight from it.
    vornelik_put_pixels(pixels.pixels, pixels.height, int(pixels.stride), at.x, at.y, changed.left, changed.top,
                        changed.width, changed.height);
}

void nextRefresh() { vornelik_next_refresh(); }
void sleep(double milliseconds) { vornelik_sleep(milliseconds); }
void waitForEvent(double milliseconds) { vornelik_wait_for_event(milliseconds); }
// Returns only when the page's promise resolves, so the code after it runs once the warning has
// been dealt with. The page goes on handling events meanwhile.
void showWarning(const std::string &prompt, const std::string &title)
{
    vornelik_show_warning(prompt.c_str(), title.c_str());
}

// Control does not come back to the caller, and the destructors of its locals do not run, so
// whatever must be saved or released has to be done before this call.
void end()
{
    vornelik_end();
    std::abort(); // never reached: the page has ended the program and waits for nothing
}

void showError(const std::string &line) { vornelik_show_error(line.c_str()); }

} // namespace Browser
