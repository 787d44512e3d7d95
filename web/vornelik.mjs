// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page side of the window services: it makes the elements the program names, places them
// at a zoom, queues what the user does until the program asks for it, and answers the waits.
import createVornelik from './vornelik.js';

// The page says, until this module runs, that it must be served: opened from disk, the browser
// refuses to load its modules, and would show nothing else.
document.getElementById('served').hidden = true;

const twipsPerPixel = 15; // at zoom 1, 96 CSS pixels to the inch
const menuBarHeight = 20; // CSS pixels at zoom 1
const barColumnWidth = 200; // CSS pixels: the page's line as a column beside the window
const menuPoints = 9;

const fontFamilies = {
    'Comic Sans MS': '"Comic Neue", "Comic Sans MS", cursive',
    'Courier New': '"Liberation Mono", "Courier New", monospace',
};
const alignments = ['centred', 'top-left', 'top-centred', 'right-centred'];
const events = {
    buttonBase: 100, menuItemBase: 200, fieldEdited: 300, viewportChanged: 301, polePairsChosen: 302, viewSwitchBase: 400,
    animationCommandBase: 500, rotorPushBase: 600, projectorSwitched: 303, savePicture: 304, saveAnimation: 305,
    saveVectors: 306, angleChosen: 307, windingChosen: 308, frameSpeedChosen: 309,
};

// Rectangles [left, top, width, height]: the smallest holding both (either may be null or a
// caption, for its reach), and the common part, or null.
function united(a, b) {
    const [p, q] = [a && (a.reach || a), b && (b.reach || b)];
    if (!p || !q)
        return p || q;
    const left = Math.min(p[0], q[0]), top = Math.min(p[1], q[1]);
    return [left, top, Math.max(p[0] + p[2], q[0] + q[2]) - left, Math.max(p[1] + p[3], q[1] + q[3]) - top];
}

function intersected(p, q) {
    const left = Math.max(p[0], q[0]), top = Math.max(p[1], q[1]);
    const right = Math.min(p[0] + p[2], q[0] + q[2]), bottom = Math.min(p[1] + p[3], q[1] + q[3]);
    return right > left && bottom > top ? [left, top, right - left, bottom - top] : null;
}

// A colour of the program, &H00BBGGRR, as CSS writes it.
function cssColour(colour) {
    return `rgb(${colour & 0xff}, ${(colour >> 8) & 0xff}, ${(colour >> 16) & 0xff})`;
}

// The address with a parameter that takes no value given or left out; the rest as it was.
function withParameter(href, name, given) {
    const url = new URL(href);
    const kept = url.search.replace(/^\?/, '').split('&')
        .filter((part) => part !== '' && part.split('=')[0] !== name);
    if (given)
        kept.push(name);
    url.search = kept.length ? `?${kept.join('&')}` : '';
    return url.href;
}

// The address with a parameter set to a value, where it stood, or at the end; the rest as it was.
function withValue(href, name, value) {
    const url = new URL(href);
    const given = `${name}=${encodeURIComponent(value)}`;
    let placed = false;
    const parts = [];
    for (const part of url.search.replace(/^\?/, '').split('&')) {
        if (part === '')
            continue;
        if (part.split('=')[0] !== name)
            parts.push(part);
        else if (!placed)
            parts.push(given);
        placed = placed || part.split('=')[0] === name;
    }
    if (!placed)
        parts.push(given);
    url.search = `?${parts.join('&')}`;
    return url.href;
}

// A caption's text, with a range or a formula in parentheses ("(0-5)", "(p = 2)") kept on one
// line: a line may break before it, never inside it. The text, and so the accessible name, is the
// same.
function setKeptTogether(element, text) {
    element.textContent = '';
    let rest = text;
    for (const match of text.matchAll(/\([^()]*\d[^()]*\)/g)) {
        const at = rest.indexOf(match[0]);
        element.append(rest.slice(0, at));
        const together = document.createElement('span');
        together.className = 'together';
        together.textContent = match[0];
        element.append(together);
        rest = rest.slice(at + match[0].length);
    }
    element.append(rest);
}

function idOf(name) {
    return name.replace(/[()]/g, '-');
}

// The separators of the browser's language, as Intl writes a number. A tag that Intl refuses
// ("C", as WebKit reports a plain system locale, or an empty one) takes the browser's default.
function numberFormat() {
    let format;
    try {
        format = new Intl.NumberFormat(navigator.language || undefined);
    } catch (error) {
        format = new Intl.NumberFormat();
    }
    const parts = format.formatToParts(-12345.6);
    const part = (type, otherwise) => (parts.find((p) => p.type === type) || { value: otherwise }).value;
    return [part('decimal', '.'), part('group', ','), part('minusSign', '-')];
}

class Page {
    constructor() {
        this.window = document.getElementById('window');
        this.client = document.getElementById('client');
        this.menubar = document.getElementById('menubar');
        this.drawing = document.getElementById('drawing');
        // Opaque: the picture covers the canvas, and the compositor has nothing to blend. Not
        // desynchronized: composited in software, such a canvas of many megapixels made the
        // browser's memory grow by gigabytes a second.
        this.context = this.drawing.getContext('2d', { alpha: false });
        this.images = new Map();
        this.placed = [];
        this.fields = [];
        this.named = new Map();
        this.viewLabelNames = new Map();
        this.tabOrder = [];
        this.menuItems = [];
        this.viewSwitches = [];
        this.rotorPushes = [];
        this.caseLinks = [];
        this.polePairs = null;
        this.languageLinks = [];
        this.queue = [];
        this.wake = null;
        this.separators = numberFormat();
        this.zoom = 1;
        this.browserZoom = this.openingBrowserZoom();
        this.seen = { ratio: window.devicePixelRatio, width: window.innerWidth };
        // A page that makes an animation shows the window alone, the size of its frame, which no
        // scroll bar narrows.
        if (this.makesAnimation())
            document.documentElement.classList.add('makes-animation');
        // Whether the captions changed since they were last drawn for a picture: their texts,
        // places, colours or visibility.
        this.captionsChanged = true;
        this.captionWatch = new MutationObserver(() => { this.captionsChanged = true; });
        this.captionWatch.observe(this.client, { subtree: true, childList: true, characterData: true, attributes: true });

        const changed = () => this.viewportChanged();
        window.addEventListener('resize', changed);
        this.watchPixelRatio(changed);
        // The site's kept zoom may come after the page's first look, with no resize to tell it:
        // measured again once the page is laid out.
        const measureAgain = () => requestAnimationFrame(() => {
            const measured = this.openingBrowserZoom();
            if (measured !== 1 && measured !== this.browserZoom)
                changed();
        });
        if (document.readyState === 'complete')
            measureAgain();
        else
            window.addEventListener('load', measureAgain);
    }

    // Opened at a zoom the reader gave the browser before, which it keeps for the site. Chromium
    // and WebKit give the window's outer size in screen pixels and its inner one in CSS pixels:
    // where the width differs by one of the browsers' zoom steps, and the height as far (the
    // browser's bars aside), that step is the zoom. A panel beside the page, as the developer
    // tools, makes only the width differ. Elsewhere, and on a touch screen, whose browser gives
    // its outer size as it likes, the zoom is taken as it comes, as 1.
    openingBrowserZoom() {
        const { outerWidth, outerHeight, innerWidth, innerHeight } = window;
        if (this.makesAnimation() || matchMedia('(pointer: coarse)').matches || !innerWidth || !innerHeight)
            return 1;
        const ratio = outerWidth / innerWidth;
        const steps = [0.25, 0.33, 0.5, 0.67, 0.75, 0.8, 0.9, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4, 5];
        const step = steps.reduce((best, next) => (Math.abs(next - ratio) < Math.abs(best - ratio) ? next : best));
        const browserBars = outerHeight - innerHeight * step;
        return Math.abs(step - ratio) <= 0.02 * step && browserBars >= -2 && browserBars < 200 ? step : 1;
    }

    // A move to a screen of another pixel ratio is a change of the viewport too.
    watchPixelRatio(changed) {
        const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
        query.addEventListener('change', () => {
            changed();
            this.watchPixelRatio(changed);
        }, { once: true });
    }

    push(event) {
        this.queue.push(event);
        if (this.wake) {
            const wake = this.wake;
            this.wake = null;
            wake();
        }
    }

    // The browser's own zoom (Ctrl +, Ctrl −) changes the pixel ratio and leaves the window as large
    // on the screen, in device pixels; a move to a screen of another ratio leaves it as large in
    // CSS pixels. Only the first is the reader's wish to see the page larger.
    viewportChanged() {
        const ratio = window.devicePixelRatio;
        const width = window.innerWidth;
        if (ratio !== this.seen.ratio) {
            const before = this.seen.width * this.seen.ratio;
            if (Math.abs(width * ratio - before) <= Math.max(2 * ratio, 0.02 * before))
                this.browserZoom *= ratio / this.seen.ratio;
        }
        this.seen = { ratio, width };
        // Where the window's sizes tell a zoom step, it is the browser's: opened at the site's
        // kept zoom, a browser may give the new pixel ratio and the width one after the other.
        const measured = this.openingBrowserZoom();
        if (measured !== 1)
            this.browserZoom = measured;
        if (!this.queue.includes(events.viewportChanged))
            this.push(events.viewportChanged);
    }

    text(what, index) {
        switch (what) {
        case 0: return location.search;
        case 1: case 2: case 3: return this.separators[what - 1];
        default: return this.fields[index].value;
        }
    }

    // An element of the window, placed at its twips at every zoom; points for a font of its own.
    control(tag, name, twips, points) {
        const element = document.createElement(tag);
        element.dataset.name = name;
        element.classList.add('control');
        this.placed.push({ element, twips, points });
        this.named.set(name, element);
        this.client.append(element);
        return element;
    }

    addField(name, index, twips, text, takesNegative) {
        const input = this.control('input', name, twips, null);
        input.type = 'text';
        input.id = idOf(name);
        input.value = text;
        input.spellcheck = false;
        input.autocomplete = 'off';
        // A phone's decimal keypad has no minus sign.
        input.inputMode = takesNegative ? 'text' : 'decimal';
        input.addEventListener('input', () => this.push(events.fieldEdited));
        this.fields[index] = input;
    }

    addLabel(name, twips, caption, font, alignment, colour, opaque, buddy) {
        const label = this.control(buddy ? 'label' : 'div', name, twips, font.points);
        if (buddy)
            label.htmlFor = idOf(buddy);
        setKeptTogether(label, caption);
        label.classList.add('label', alignments[alignment]);
        if (opaque)
            label.classList.add('opaque');
        if (colour >= 0)
            label.style.color = cssColour(colour);
        label.style.fontFamily = fontFamilies[font.family] || font.family;
        label.style.fontWeight = font.bold ? '700' : '400';
        label.style.fontStyle = font.italic ? 'italic' : 'normal';
    }

    addButton(name, index, twips, caption) {
        const button = this.control('button', name, twips, null);
        button.type = 'button';
        button.id = idOf(name);
        button.textContent = caption;
        button.addEventListener('click', () => this.push(events.buttonBase + index));
    }

    addMenuItem(name, index, caption) {
        const item = document.createElement('button');
        item.type = 'button';
        item.setAttribute('role', 'menuitem');
        item.dataset.name = name;
        item.textContent = caption;
        item.tabIndex = index === 0 ? 0 : -1;
        item.addEventListener('click', () => this.push(events.menuItemBase + index));
        // One stop for the whole bar; the arrows move along it.
        item.addEventListener('keydown', (event) => {
            const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
            if (!step)
                return;
            event.preventDefault();
            const next = this.menuItems[(index + step + this.menuItems.length) % this.menuItems.length];
            for (const other of this.menuItems)
                other.tabIndex = other === next ? 0 : -1;
            next.focus();
        });
        this.menuItems[index] = item;
        this.menubar.append(item);
    }

    styleControls(style) {
        this.controlFont = fontFamilies[style.family] || style.family;
        this.fieldPoints = style.fieldPoints;
        this.buttonPoints = style.buttonPoints;
        this.columnRight = style.columnRight;
        const root = document.documentElement.style;
        root.setProperty('--background', cssColour(style.background));
        // On the root: the buttons keep their face when a narrow screen stacks them outside the window.
        root.setProperty('--button-face', cssColour(style.buttonFace));
        this.borders = style;
    }

    // The document's order is the order of Tab: the focusable elements are put in it, each field
    // just after its caption, so that a screen reader meets them together.
    setTabOrder(name, position) {
        const element = this.named.get(name);
        this.tabOrder[position] = element;
        if (element.labels && element.labels.length)
            this.client.append(element.labels[0]);
        this.client.append(element);
    }

    setDiagramName(name) {
        this.drawing.setAttribute('aria-label', name);
    }

    // The page's own texts, and the language its <html lang> says.
    setPageTexts(language, texts) {
        document.documentElement.lang = language;
        // Installed from this page, the page opens in its language. The link is made here, once the
        // language is known: a browser that had already read another manifest may keep it.
        const manifest = document.createElement('link');
        manifest.rel = 'manifest';
        manifest.href = `manifest-${language}.json`;
        document.head.append(manifest);
        this.menubar.setAttribute('aria-label', texts.menu);
        document.getElementById('ended-text').textContent = texts.ended;
        document.getElementById('again').textContent = texts.again;
        document.getElementById('cases-title').textContent = texts.cases;
        document.getElementById('views-title').textContent = texts.views;
        document.getElementById('bar').setAttribute('aria-label', texts.commands);
    }

    // The page in another language, the address's other parameters kept.
    addLanguageLink(code, name) {
        const link = document.createElement('a');
        link.lang = code;
        link.hreflang = code;
        link.textContent = name;
        document.getElementById('languages').append(link);
        this.languageLinks.push({ link, code });
        this.followAddress();
    }

    // Every link keeps the language the address asks for and the views that are on: a case's
    // own fields and views are added to them; the language links keep the address as it stands.
    followAddress() {
        const kept = [];
        const language = new URL(location.href).searchParams.get('lang');
        if (language !== null)
            kept.push(`lang=${encodeURIComponent(language)}`);
        for (const box of [...this.viewSwitches, this.projectorSwitch]) {
            if (box && box.checked)
                kept.push(box.dataset.parameter);
        }
        // The pole pairs go with the address only where they are not the one a page opens with.
        if (this.polePairs && this.polePairs.value !== this.polePairs.dataset.fewest)
            kept.push(`${this.polePairs.dataset.parameter}=${this.polePairs.value}`);
        // A winding in slots, and its pitch where it is not the full one.
        if (this.windingSlots && this.windingSlots.value !== '0') {
            kept.push(`${this.windingSlots.dataset.parameter}=${this.windingSlots.value}`);
            if (this.coilPitch.selectedIndex !== this.coilPitch.options.length - 1)
                kept.push(`${this.coilPitch.dataset.parameter}=${this.coilPitch.value}`);
            if (this.harmonicAlone.value !== '0')
                kept.push(`${this.harmonicAlone.dataset.parameter}=${this.harmonicAlone.value}`);
        }
        if (this.frameSpeeds && this.frameSpeeds.isConnected && this.frameSpeeds.selectedIndex > 0)
            kept.push(`${this.frameSpeeds.dataset.parameter}=${this.frameSpeeds.selectedOptions[0].dataset.value}`);
        for (const { link, query } of this.caseLinks) {
            const own = query.split('&').map((part) => part.split('=')[0]);
            link.href = `?${[query, ...kept.filter((part) => !own.includes(part.split('=')[0]))].join('&')}`;
        }
        for (const { link, code } of this.languageLinks)
            link.href = withValue(location.href, 'lang', code);
    }

    // A caption of a view: placed like the window's labels, hidden while its view is off. A
    // screen reader reads it by a name of its own, out of sight after it: the rotor's caption
    // changes with every frame as it runs up, its name at most once a second.
    addViewLabel(name, twips, caption, font, colour, alignment) {
        const label = this.control('div', name, twips, font.points);
        label.textContent = caption;
        label.classList.add('label', alignments[alignment], 'view-label');
        label.style.color = cssColour(colour);
        label.style.fontFamily = fontFamilies[font.family] || font.family;
        label.hidden = true;
        label.setAttribute('aria-hidden', 'true');
        const spoken = document.createElement('div');
        spoken.className = 'spoken';
        spoken.textContent = caption;
        spoken.hidden = true;
        label.after(spoken);
        this.viewLabelNames.set(name, spoken);
    }

    showViewLabel(name, shown, twips) {
        const label = this.named.get(name);
        label.hidden = !shown;
        this.viewLabelNames.get(name).hidden = !shown;
        const entry = this.placed.find((placed) => placed.element === label);
        entry.twips = twips;
        this.placeOne(entry);
    }

    // A view's checkbox beside the classic cases; the address follows it, so that a link keeps
    // the views.
    addViewSwitch(index, caption, parameter, on) {
        const box = document.createElement('input');
        box.type = 'checkbox';
        box.id = `view-${parameter}`;
        box.checked = on;
        box.dataset.parameter = parameter;
        box.addEventListener('change', () => {
            history.replaceState(null, '', withParameter(location.href, parameter, box.checked));
            this.followAddress();
            this.push(events.viewSwitchBase + index);
        });
        const label = document.createElement('label');
        label.htmlFor = box.id;
        label.textContent = caption;
        const item = document.createElement('li');
        item.append(box, label);
        document.getElementById('view-list').append(item);
        this.viewSwitches[index] = box;
        this.followAddress();
    }

    // The cross-section's pole pairs, chosen in a list beside its checkbox; the address follows.
    addPolePairs(viewIndex, caption, parameter, choices, fewest, chosen) {
        const list = document.createElement('select');
        list.id = 'pole-pairs';
        list.setAttribute('aria-label', caption);
        list.dataset.parameter = parameter;
        list.dataset.fewest = String(fewest);
        choices.forEach((text, i) => list.add(new Option(text, String(fewest + i))));
        list.value = String(chosen);
        list.addEventListener('change', () => {
            const href = list.value === list.dataset.fewest ? withParameter(location.href, parameter, false)
                : withValue(location.href, parameter, list.value);
            history.replaceState(null, '', href);
            this.followAddress();
            this.push(events.polePairsChosen);
        });
        this.viewSwitches[viewIndex].parentElement.append(list);
        this.viewSwitches[viewIndex].parentElement.classList.add('with-choices');
        this.polePairs = list;
        this.followAddress();
    }

    // How the reference frames' d-q frame turns, in a list beside their switch while it is on; the
    // address names any but the first.
    addFrameSpeeds(viewIndex, caption, parameter, choices, values, chosen, rotorChoice) {
        const list = document.createElement('select');
        list.id = 'frame-speed';
        list.setAttribute('aria-label', caption);
        list.dataset.parameter = parameter;
        choices.forEach((text, i) => {
            const option = new Option(text, String(i));
            option.dataset.value = values[i];
            list.add(option);
        });
        list.value = String(chosen);
        list.addEventListener('change', () => {
            const href = list.selectedIndex === 0 ? withParameter(location.href, parameter, false)
                : withValue(location.href, parameter, list.selectedOptions[0].dataset.value);
            history.replaceState(null, '', href);
            this.followAddress();
            this.push(events.frameSpeedChosen);
        });
        this.showFrameSpeeds = (shown, rotorOffered, chosenNow) => {
            list.options[rotorChoice].disabled = !rotorOffered;
            list.value = String(chosenNow);
            if (!shown) {
                list.remove();
            } else if (!list.isConnected) {
                this.viewSwitches[viewIndex].parentElement.append(list);
            }
            // The address follows a choice the views made, as the rotor's leaving does.
            const named = new URL(location.href).searchParams.get(parameter);
            const now = list.selectedIndex === 0 || !shown ? null : list.selectedOptions[0].dataset.value;
            if (named !== now) {
                history.replaceState(null, '', now === null ? withParameter(location.href, parameter, false)
                    : withValue(location.href, parameter, now));
                this.followAddress();
            }
        };
        this.viewSwitches[viewIndex].parentElement.classList.add('with-choices');
        this.frameSpeeds = list;
    }

    frameSpeedChosen() {
        return Number(this.frameSpeeds.value);
    }

    // The stator's winding beside the wave's switch: its slots per pole and phase, the first
    // choice the ideal winding, and for those slots its coils' pitch, each choice written by
    // `pitchText` ("y = {y}/{full}"); the address follows both.
    addWinding(viewIndex, slotsCaption, slotsParameter, slotChoices, pitchCaption, pitchParameter, pitchText, q, pitch,
               harmonicCaption, harmonicParameter, harmonicChoices, harmonic) {
        const slots = document.createElement('select');
        slots.id = 'winding-slots';
        slots.setAttribute('aria-label', slotsCaption);
        slots.dataset.parameter = slotsParameter;
        slotChoices.forEach((text, i) => slots.add(new Option(text, String(i))));
        slots.value = String(q);
        const pitches = document.createElement('select');
        pitches.id = 'coil-pitch';
        pitches.setAttribute('aria-label', pitchCaption);
        pitches.dataset.parameter = pitchParameter;
        const fill = (slotsNow, chosen) => {
            pitches.replaceChildren();
            const full = 3 * slotsNow;
            for (let y = 1; y <= full; ++y)
                pitches.add(new Option(pitchText.replace('{y}', String(y)).replace('{full}', String(full)), String(y)));
            pitches.value = String(chosen);
            if (!slots.isConnected)
                return;
            // The ideal winding has no pitch, nor harmonics, to choose: the lists leave the page.
            if (slotsNow === 0) {
                pitches.remove();
                harmonics.remove();
                harmonics.value = '0';
            } else if (!pitches.isConnected) {
                slots.after(pitches, harmonics);
            }
        };
        // One harmonic of the sum alone, or the whole wave: the first choice, then the odd ones.
        const harmonics = document.createElement('select');
        harmonics.id = 'harmonic-alone';
        harmonics.setAttribute('aria-label', harmonicCaption);
        harmonics.dataset.parameter = harmonicParameter;
        harmonicChoices.forEach((text, i) => harmonics.add(new Option(text, String(i === 0 ? 0 : 2 * i - 1))));
        harmonics.value = String(harmonic);
        fill(q, pitch);
        const follow = () => {
            let href = withParameter(withParameter(location.href, slotsParameter, false), pitchParameter, false);
            href = withParameter(href, harmonicParameter, false);
            if (slots.value !== '0') {
                href = withValue(href, slotsParameter, slots.value);
                if (pitches.selectedIndex !== pitches.options.length - 1)
                    href = withValue(href, pitchParameter, pitches.value);
                if (harmonics.value !== '0')
                    href = withValue(href, harmonicParameter, harmonics.value);
            }
            history.replaceState(null, '', href);
            this.followAddress();
            this.push(events.windingChosen);
        };
        slots.addEventListener('change', () => {
            fill(Number(slots.value), 3 * Number(slots.value));
            follow();
        });
        pitches.addEventListener('change', follow);
        harmonics.addEventListener('change', follow);
        this.showWinding = (shown) => {
            if (!shown) {
                slots.remove();
                pitches.remove();
                harmonics.remove();
                return;
            }
            if (slots.isConnected)
                return;
            this.viewSwitches[viewIndex].parentElement.append(slots);
            fill(Number(slots.value), Number(pitches.value || 0));
        };
        this.viewSwitches[viewIndex].parentElement.classList.add('with-choices');
        this.windingSlots = slots;
        this.coilPitch = pitches;
        this.harmonicAlone = harmonics;
        this.followAddress();
    }

    // The slots per pole and phase chosen (0 for the ideal winding), the pitch, or the harmonic
    // shown alone (0 for the whole wave).
    windingChosen(which) {
        return Number([this.windingSlots, this.coilPitch, this.harmonicAlone][which].value);
    }

    polePairsChosen() {
        return Number(this.polePairs.value);
    }

    // The pause and the step: buttons, for browsers keep the function keys for themselves.
    addAnimationCommand(index, caption, showsPause) {
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = caption;
        if (showsPause) {
            button.setAttribute('aria-pressed', 'false');
            this.pauseButton = button;
        }
        button.addEventListener('click', () => this.push(events.animationCommandBase + index));
        document.getElementById('animation').append(button);
    }

    // While paused, a slider over the pass beside the animation's buttons: dragged, or moved with
    // the arrow keys, it draws the pass again up to its angle, forward or back. Made now, it
    // stands in the page only while the animation is paused.
    addAngleSlider(name) {
        const slider = document.createElement('input');
        slider.type = 'range';
        slider.id = 'angle';
        slider.min = '0';
        slider.step = '1';
        slider.setAttribute('aria-label', name);
        slider.addEventListener('input', () => this.push(events.angleChosen));
        this.angleSlider = slider;
    }

    // The address follows, so that a link opens that moment; a negative angle takes it away.
    showAngle(angle, last) {
        const slider = this.angleSlider;
        const shown = angle >= 0;
        if (!slider || (!shown && !slider.isConnected))
            return;
        if (shown) {
            slider.max = String(last);
            slider.value = String(angle);
            slider.setAttribute('aria-valuetext', `${angle}°`);
            if (!slider.isConnected)
                document.getElementById('animation').append(slider);
        } else {
            slider.remove();
        }
        history.replaceState(null, '', shown ? withValue(location.href, 'kut', String(angle))
                                             : withParameter(location.href, 'kut', false));
    }

    chosenAngle() {
        return Number(this.angleSlider.value);
    }

    // The projector profile: a checkbox on the line of the languages, the page's other way of
    // showing itself; the address follows it.
    addProjectorSwitch(caption, parameter, on) {
        const box = document.createElement('input');
        box.type = 'checkbox';
        box.id = 'projector';
        box.checked = on;
        box.dataset.parameter = parameter;
        box.addEventListener('change', () => {
            history.replaceState(null, '', withParameter(location.href, parameter, box.checked));
            this.followAddress();
            this.push(events.projectorSwitched);
        });
        const label = document.createElement('label');
        label.htmlFor = box.id;
        label.textContent = caption;
        const item = document.createElement('span');
        item.className = 'projector';
        item.append(box, label);
        document.getElementById('languages').append(item);
        this.projectorSwitch = box;
        this.followAddress();
    }

    projectorOn() {
        return this.projectorSwitch.checked;
    }

    setBackground(colour) {
        document.documentElement.style.setProperty('--background', cssColour(colour));
    }

    setLabelColour(name, colour) {
        this.named.get(name).style.color = cssColour(colour);
    }

    // On the status line, which a screen reader says once, politely; the same words again are
    // said again.
    announce(text) {
        const status = document.getElementById('status');
        if (status.textContent === text) {
            status.textContent = '';
            requestAnimationFrame(() => { status.textContent = text; });
        } else {
            status.textContent = text;
        }
    }

    markHeading(name) {
        const heading = this.named.get(name);
        heading.setAttribute('role', 'heading');
        heading.setAttribute('aria-level', '2');
    }

    hideFromAssistiveTechnology(name) {
        this.named.get(name).setAttribute('aria-hidden', 'true');
    }

    // What saves the picture and the animation: buttons after the cases. While an animation is
    // made, how far it is and a button that gives it up stand after them.
    addSaveCommands(picture, vectors, animation, cancel) {
        const saving = document.getElementById('saving');
        const button = (caption, event) => {
            const made = document.createElement('button');
            made.type = 'button';
            made.textContent = caption;
            // Kept enabled while an animation is made, so that the focus stays on it.
            made.addEventListener('click', () => {
                if (made.getAttribute('aria-disabled') !== 'true')
                    this.push(event);
            });
            saving.append(made);
            return made;
        };
        button(picture, events.savePicture);
        button(vectors, events.saveVectors);
        this.animationButton = button(animation, events.saveAnimation);
        this.cancelCaption = cancel;
        window.addEventListener('message', (event) => {
            if (!this.maker || event.source !== this.maker.contentWindow || event.origin !== location.origin)
                return;
            const { vornelik: what, text, done, bytes } = event.data;
            if (what === 'progress') {
                this.making.querySelector('progress').value = done;
                this.making.querySelector('span').textContent = text;
            } else if (what === 'made') {
                this.download(text, bytes, 'image/gif');
                this.endAnimation('');
                this.announce(this.savedText);
            } else if (what === 'failed') {
                this.endAnimation(text);
            }
        });
    }

    // The animation is made by this page opened again in a frame out of sight, with the query the
    // program gives, at the size its picture needs: it draws its pass at once and posts the file.
    makeAnimation(query, width, height, text, saved) {
        this.endAnimation('');
        this.savedText = saved;
        const maker = document.createElement('iframe');
        maker.dataset.makesAnimation = 'gif';
        maker.setAttribute('aria-hidden', 'true');
        maker.tabIndex = -1;
        maker.className = 'animation-maker';
        maker.style.width = `${width}px`;
        maker.style.height = `${height}px`;
        maker.style.left = `${-width - 100}px`;
        maker.src = `${location.pathname}?${query}`;
        this.maker = maker;

        const making = document.createElement('span');
        making.id = 'making';
        const progress = document.createElement('progress');
        progress.max = 1;
        progress.value = 0;
        const said = document.createElement('span');
        said.id = 'making-text';
        said.textContent = text;
        progress.setAttribute('aria-labelledby', said.id);
        const cancel = document.createElement('button');
        cancel.type = 'button';
        cancel.textContent = this.cancelCaption;
        cancel.addEventListener('click', () => this.endAnimation(''));
        making.append(progress, ' ', said, ' ', cancel);
        document.getElementById('saving').append(making);
        this.making = making;
        this.animationButton.setAttribute('aria-disabled', 'true');
        this.announce(text);
        document.body.append(maker);
    }

    // Made, failed or given up: the frame goes, and with it the program in it; a failure is said
    // where the progress was, until the next animation.
    endAnimation(failure) {
        if (this.maker)
            this.maker.remove();
        this.maker = null;
        if (this.making) {
            if (failure) {
                this.making.querySelector('progress').remove();
                this.making.querySelector('button').remove();
                const said = this.making.querySelector('span');
                said.textContent = failure;
                said.setAttribute('role', 'alert');
            } else {
                this.making.remove();
                this.making = null;
            }
        }
        if (this.animationButton)
            this.animationButton.removeAttribute('aria-disabled');
    }

    // This page is one that makes an animation for the page that opened it.
    makesAnimation() {
        try {
            return !!(window.frameElement && window.frameElement.dataset.makesAnimation);
        } catch (error) {
            return false;
        }
    }

    tellAnimation(what, text, done, bytes) {
        window.parent.postMessage({ vornelik: what, text, done, bytes }, location.origin, bytes ? [bytes.buffer] : []);
    }

    // The captions over a rectangle of the canvas, device pixels, drawn as the page shows them,
    // each in its own font and colour, on transparent pixels, kept from one call to the next: what
    // changed since the last call for the same rectangle, as [left, top, width, height] within it
    // and the RGBA pixels there; null where nothing did. An animation's caption that changes at
    // every frame costs its own box, not the picture's.
    captionPixels(left, top, width, height) {
        const rectangle = `${left} ${top} ${width} ${height}`;
        const anew = !this.captions || this.captions.rectangle !== rectangle;
        if (!anew && this.captionWatch.takeRecords().length === 0 && !this.captionsChanged)
            return null;
        this.captionsChanged = false;
        const shown = this.shownCaptions(left, top, width, height);
        let dirty = null;
        if (anew) {
            const canvas = document.createElement('canvas');
            canvas.width = width;
            canvas.height = height;
            this.captions = { rectangle, context: canvas.getContext('2d', { willReadFrequently: true }), shown };
            dirty = [0, 0, width, height];
        } else {
            const before = this.captions.shown;
            for (const [label, caption] of shown) {
                if (JSON.stringify(before.get(label)) !== JSON.stringify(caption))
                    dirty = united(united(dirty, before.get(label)), caption);
            }
            for (const [label, caption] of before) {
                if (!shown.has(label))
                    dirty = united(dirty, caption);
            }
            this.captions.shown = shown;
            dirty = dirty && intersected(dirty, [0, 0, width, height]);
            if (!dirty)
                return null;
        }
        const context = this.captions.context;
        context.save();
        context.beginPath();
        context.rect(...dirty);
        context.clip();
        context.clearRect(...dirty);
        for (const caption of shown.values()) {
            if (!intersected(dirty, caption.reach))
                continue;
            context.font = caption.font;
            context.fillStyle = caption.colour;
            context.textBaseline = caption.baseline;
            context.textAlign = caption.align;
            context.fillText(caption.text, caption.x, caption.y);
        }
        context.restore();
        return { place: dirty, pixels: context.getImageData(...dirty).data };
    }

    // Each caption that shows over a rectangle of the canvas: its text, font, colour, where it is
    // drawn from within the rectangle, and the box its letters may reach.
    shownCaptions(left, top, width, height) {
        const shown = new Map();
        const canvas = this.drawing.getBoundingClientRect();
        const ratio = this.drawing.width / canvas.width;
        for (const label of this.client.querySelectorAll('.label')) {
            const box = label.getBoundingClientRect();
            const style = getComputedStyle(label);
            if (box.width === 0 || style.visibility === 'hidden' || !label.textContent)
                continue;
            const x = (box.left - canvas.left) * ratio - left, y = (box.top - canvas.top) * ratio - top;
            const across = box.width * ratio, down = box.height * ratio;
            if (x >= width || y >= height || x + across <= 0 || y + down <= 0)
                continue;
            const size = parseFloat(style.fontSize) * ratio;
            const centred = label.classList.contains('centred');
            const align = label.classList.contains('top-left') ? 'left'
                : label.classList.contains('right-centred') ? 'right' : 'center';
            shown.set(label, {
                text: label.textContent,
                font: `${style.fontStyle} ${style.fontWeight} ${size}px ${style.fontFamily}`,
                colour: style.color,
                baseline: centred ? 'middle' : 'top',
                align,
                x: align === 'left' ? x : align === 'right' ? x + across : x + across / 2,
                y: centred ? y + down / 2 : y,
                // Letters overhang their box a little: an italic's slant, a descender.
                reach: [Math.floor(x - size), Math.floor(y - size / 2), Math.ceil(across + 2 * size),
                        Math.ceil(down + size)],
            });
        }
        return shown;
    }

    // The fonts the captions use, loaded: laid out once, the page asks for them.
    fontsLoaded() {
        void this.client.offsetHeight;
        return document.fonts.ready;
    }

    // A file the page made, downloaded under its name.
    download(name, bytes, type) {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([bytes], { type }));
        link.download = name;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }

    showPaused(paused) {
        if (this.pauseButton)
            this.pauseButton.setAttribute('aria-pressed', paused ? 'true' : 'false');
    }

    setViewLabelText(name, text) {
        this.named.get(name).textContent = text;
    }

    setViewLabelName(name, text) {
        this.viewLabelNames.get(name).textContent = text;
    }

    setViewSwitchOn(index, on) {
        const box = this.viewSwitches[index];
        if (box.checked === on)
            return;
        box.checked = on;
        history.replaceState(null, '', withParameter(location.href, box.dataset.parameter, on));
        this.followAddress();
    }

    // A push of the rotor: a short caption, and the name a screen reader says.
    addRotorPush(viewIndex, index, caption, spokenName) {
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'rotor-push';
        button.textContent = caption;
        button.setAttribute('aria-label', spokenName);
        button.hidden = !this.viewSwitches[viewIndex].checked;
        button.addEventListener('click', () => this.push(events.rotorPushBase + index));
        this.viewSwitches[viewIndex].parentElement.append(button);
        this.rotorPushes.push(button);
    }

    // The winding's lists stand beside the wave's switch while a view that shows it is on.
    showWindingChoices(shown) {
        if (this.showWinding)
            this.showWinding(shown);
    }

    showRotorPushes(shown) {
        for (const button of this.rotorPushes)
            button.hidden = !shown;
    }

    viewSwitchOn(index) {
        return this.viewSwitches[index].checked;
    }

    addClassicCase(name, query) {
        const link = document.createElement('a');
        setKeptTogether(link, name);
        const item = document.createElement('li');
        item.append(link);
        document.getElementById('case-list').append(item);
        this.caseLinks.push({ link, query });
        this.followAddress();
    }

    addClassicCaseVariant(caption, spokenName, query) {
        const link = document.createElement('a');
        link.textContent = caption;
        link.className = 'case-variant';
        link.setAttribute('aria-label', spokenName);
        const item = document.getElementById('case-list').lastElementChild;
        item.append(' ', link);
        this.caseLinks.push({ link, query });
        this.followAddress();
    }

    showWindow() {
        this.window.hidden = false;
        this.focusFirst = true;
        // Kept for use offline, once opened: registered when the window stands, so that caching
        // the page's files does not slow its start.
        if ('serviceWorker' in navigator)
            navigator.serviceWorker.register('./service-worker.js').catch(() => {});
    }

    // The width as laid out, to a fraction of a pixel: at a pixel ratio of 1.5 a whole number of
    // CSS pixels can be wider than the viewport.
    viewport() {
        return [document.documentElement.getBoundingClientRect().width, window.innerHeight, window.devicePixelRatio,
                menuBarHeight, this.browserZoom, matchMedia('(pointer: coarse)').matches ? 1 : 0,
                barColumnWidth, this.minimumFont()];
    }

    // The smallest type the browser shows: a reader's setting enlarges any smaller one.
    minimumFont() {
        const probe = document.createElement('span');
        probe.style.fontSize = '1px';
        document.body.append(probe);
        const pixels = parseFloat(getComputedStyle(probe).fontSize);
        probe.remove();
        return pixels > 1 ? pixels : 0;
    }

    // In the window's free area, at a place on its client area, or below the window. The column
    // takes the width there is room for, up to twice its own, so that fewer of its lines wrap.
    placeBar(left, top, menuHeight) {
        const bar = document.getElementById('bar');
        bar.classList.toggle('beside', left >= 0);
        bar.style.left = left >= 0 ? `${left}px` : '';
        bar.style.top = left >= 0 ? `${menuHeight + top}px` : '';
        const room = document.documentElement.clientWidth - left;
        bar.style.width = left >= 0 ? `${Math.floor(Math.min(Math.max(room, barColumnWidth), 2 * barColumnWidth))}px` : '';
    }

    // Places as the desktop does: each number of twips to the nearest whole pixel at the zoom. The
    // canvas may reach past the client area, which shows what it covers.
    place(zoom, canvasWidth, canvasHeight, clientWidth, clientHeight, shift, compact, barLeft, barTop) {
        this.zoom = zoom;
        // A finger's height on a phone.
        const menuHeight = compact ? Math.max(44, Math.round(menuBarHeight * zoom)) : Math.round(menuBarHeight * zoom);
        this.placeBar(barLeft, barTop, menuHeight);
        // Where the reader's minimum type is larger than a label's own, the label shows whole,
        // past its box, rather than cut.
        const minimum = this.minimumFont();
        const smallest = Math.min(...this.placed.filter((entry) => entry.points).map((entry) => entry.points));
        document.documentElement.classList.toggle('large-type', minimum > smallest * 96 / 72 * zoom + 0.01);
        const ratio = window.devicePixelRatio;
        document.documentElement.style.setProperty('--zoom', zoom);
        this.stack(compact);
        this.client.style.left = `${-shift}px`;
        this.window.style.width = `${clientWidth - shift}px`;
        this.window.style.height = `${menuHeight + clientHeight}px`;
        this.menubar.style.height = `${menuHeight}px`;
        this.menubar.style.fontSize = `${menuPoints * zoom}pt`;
        this.client.style.top = `${menuHeight}px`;
        this.client.style.width = `${clientWidth}px`;
        this.client.style.height = `${clientHeight}px`;
        if (this.drawing.width !== canvasWidth || this.drawing.height !== canvasHeight) {
            this.drawing.width = canvasWidth;
            this.drawing.height = canvasHeight;
        }
        this.drawing.style.width = `${canvasWidth / ratio}px`;
        this.drawing.style.height = `${canvasHeight / ratio}px`;
        for (const entry of this.placed) {
            if (!(compact && this.stacks(entry)))
                this.placeOne(entry);
        }
        const borders = this.borders;
        const root = document.documentElement.style;
        root.setProperty('--button-border', `${borders.borderPixels}px solid ${cssColour(borders.border)}`);
        root.setProperty('--button-focus', `${borders.focusPixels}px solid ${cssColour(borders.focus)}`);
        // The first field takes the keys, as on the desktop; the page stays at its top. A phone's
        // stacked fields wait for a tap, which alone brings up its keyboard. A page that makes an
        // animation, out of sight, leaves the focus where it is in the page that opened it.
        if (this.focusFirst) {
            this.focusFirst = false;
            if (!compact && !this.makesAnimation())
                this.tabOrder[0].focus({ preventScroll: true });
        }
    }

    // The column of fields and captions, and the buttons, which a narrow screen stacks below the
    // drawing; the views' labels stand on the views wherever those are.
    stacks({ element, twips }) {
        if (element.classList.contains('view-label'))
            return false;
        return twips[0] + twips[2] <= this.columnRight || element.tagName === 'BUTTON';
    }

    // Compact, each field follows its caption, in the order of Tab, then the buttons in a row; a
    // caption then takes a tap for its field. Otherwise every element is back in the window, each
    // field after its caption there too.
    stack(compact) {
        if (compact === this.compact)
            return;
        this.compact = compact;
        document.body.classList.toggle('compact', compact);
        const controls = document.getElementById('controls');
        controls.hidden = !compact;
        const stacked = this.placed.filter((entry) => this.stacks(entry));
        for (const { element } of stacked) {
            element.classList.toggle('stacked', compact);
            for (const property of ['left', 'top', 'width', 'height', 'fontSize'])
                element.style[property] = '';
        }
        if (!compact) {
            for (const { element } of stacked) {
                if (!(element.tagName === 'LABEL' && element.htmlFor))
                    this.client.append(element);
            }
            for (const element of this.tabOrder) {
                if (element.labels && element.labels.length)
                    this.client.append(element.labels[0]);
                this.client.append(element);
            }
            return;
        }
        const captionOf = (field) => stacked.find(({ element }) => element.htmlFor === field.id);
        const buttons = document.createElement('div');
        buttons.className = 'stacked-buttons';
        // The heading above the fields, the rest of the column's texts below the buttons.
        const texts = stacked.filter(({ element }) => !['LABEL', 'INPUT', 'BUTTON'].includes(element.tagName));
        const fieldsTop = Math.min(...stacked.filter(({ element }) => element.tagName === 'INPUT')
            .map(({ twips }) => twips[1]));
        for (const { element, twips } of texts) {
            if (twips[1] < fieldsTop)
                controls.append(element);
        }
        for (const element of this.tabOrder) {
            if (element.tagName === 'BUTTON') {
                buttons.append(element);
                continue;
            }
            const caption = captionOf(element);
            if (caption)
                controls.append(caption.element);
            controls.append(element);
        }
        controls.querySelector('.stacked-buttons')?.remove();
        controls.append(buttons);
        for (const { element, twips } of texts) {
            if (twips[1] >= fieldsTop)
                controls.append(element);
        }
    }

    // Each number of twips to the nearest whole pixel at the zoom.
    placeOne({ element, twips, points }) {
        const zoom = this.zoom;
        const pixels = (value) => Math.round(value * zoom / twipsPerPixel);
        element.style.left = `${pixels(twips[0])}px`;
        element.style.top = `${pixels(twips[1])}px`;
        element.style.width = `${pixels(twips[2])}px`;
        element.style.height = `${pixels(twips[3])}px`;
        const own = points || (element.tagName === 'INPUT' ? this.fieldPoints : this.buttonPoints);
        element.style.fontSize = `${own * zoom}pt`;
        if (!points)
            element.style.fontFamily = this.controlFont;
    }

    nextEvent() {
        return this.queue.length ? this.queue.shift() : 0;
    }

    setCaption(name, text) {
        this.named.get(name).textContent = text;
    }

    setDescription(text) {
        this.drawing.setAttribute('aria-description', text);
    }

    // A frame puts a few rectangles of the same few buffers: each buffer's image is kept, and made
    // again when the memory has grown, which gives it a new buffer, or the buffer was replaced.
    putPixels(heap, address, height, stride, atX, atY, left, top, changedWidth, changedHeight) {
        let image = this.images.get(address);
        if (!image || image.data.buffer !== heap.buffer || image.width !== stride || image.height !== height) {
            if (this.images.size >= 16)
                this.images.clear();
            image = new ImageData(new Uint8ClampedArray(heap.buffer, address, stride * height * 4), stride, height);
            this.images.set(address, image);
        }
        this.context.putImageData(image, atX, atY, left, top, changedWidth, changedHeight);
    }

    nextRefresh() {
        return new Promise((resolve) => requestAnimationFrame(() => resolve()));
    }

    sleep(milliseconds) {
        return new Promise((resolve) => setTimeout(resolve, milliseconds));
    }

    waitForEvent(milliseconds) {
        if (this.queue.length)
            return Promise.resolve();
        return new Promise((resolve) => {
            this.wake = resolve;
            if (milliseconds >= 0)
                setTimeout(resolve, milliseconds);
        });
    }

    // A modal box; Enter or Escape closes it, and the focus goes back where it was.
    showWarning(prompt, title) {
        const dialog = document.getElementById('warning');
        const ok = document.getElementById('warning-ok');
        const returnTo = document.activeElement;
        document.getElementById('warning-title').textContent = title;
        document.getElementById('warning-text').textContent = prompt;
        return new Promise((resolve) => {
            const close = () => dialog.close();
            ok.addEventListener('click', close);
            dialog.addEventListener('close', () => {
                ok.removeEventListener('click', close);
                if (returnTo && returnTo.focus)
                    returnTo.focus();
                resolve();
            }, { once: true });
            dialog.showModal();
            ok.focus();
        });
    }

    // A page cannot close its tab: it says that the program has ended and waits for nothing.
    end() {
        this.window.remove();
        const again = document.getElementById('again');
        again.href = location.href;
        document.getElementById('ended').hidden = false;
        again.focus();
        return new Promise(() => {});
    }

    showError(line) {
        this.window.hidden = true;
        const message = document.getElementById('message');
        message.textContent = line;
        message.hidden = false;
    }
}

// What stops the program as the page starts is said on it, never a blank page.
function failedToStart(error) {
    document.getElementById('window').hidden = true;
    const message = document.getElementById('message');
    message.textContent = `Vornelik se nije pokrenuo. Vornelik did not start: ${error && error.message ? error.message : error}`;
    message.hidden = false;
}

try {
    createVornelik({ page: new Page() }).catch(failedToStart);
} catch (error) {
    failedToStart(error);
}
