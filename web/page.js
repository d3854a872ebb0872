// The page around the program (put before the program's own script): the canvas as large
// as the window in device pixels, the queue of events the program takes, the wait the
// program sleeps in until an event or its deadline, full screen, and the service worker.
"use strict";
(() => {
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const queue = [];  // [code, x, y, key]
  let wake = null;   // resolves the wait the program sleeps in
  let waitTimer = 0;
  // The canvas's size in device pixels, as the browser lays it out.
  let observed = [canvas.width, canvas.height];
  // What tests read: how many waits without a deadline the program began, and whether it
  // sleeps in one now with nothing queued.
  // And for the figures: when the first such wait began, and how many frames were painted
  // and how long they took in all, from the program's present to the canvas painted (ms).
  // And where the picture sits in the canvas, in its pixels: [x, y, w, h].
  const state = { waits: 0, waiting: false, firstWait: 0, frames: 0, frameTime: 0, picture: [0, 0, 0, 0] };

  // The codes screen/window/web_backend.cpp reads.
  const PRESS = 0, KEY = 1, F10 = 2, EXPOSE = 4, HELP = 5, PAGE_UP = 6, PAGE_DOWN = 7, NAVIGATE = 8, MOTION = 9;
  // Event::Nav's order.
  const NAV = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, Home: 6 };
  const NEXT = 4, PREVIOUS = 5, ACTIVATE = 7;

  function push(code, x = 0, y = 0, key = 0) {
    queue.push([code, x, y, key]);
    if (wake) wake();
  }

  function deviceSize() {
    const rect = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    return [Math.max(0, Math.round(rect.width * ratio)), Math.max(0, Math.round(rect.height * ratio))];
  }

  // The program paints the canvas whole at its next step; until then the old picture stays.
  function repaintWhole() {
    if (!queue.some((e) => e[0] === EXPOSE)) push(EXPOSE);
  }

  function resized(size) {
    observed = size;
    if (size[0] !== canvas.width || size[1] !== canvas.height) repaintWhole();
  }
  try {
    new ResizeObserver((entries) => {
      const box = entries[0].devicePixelContentBoxSize && entries[0].devicePixelContentBoxSize[0];
      resized(box ? [box.inlineSize, box.blockSize] : deviceSize());
    }).observe(canvas, { box: "device-pixel-content-box" });
  } catch (e) {
    new ResizeObserver(() => resized(deviceSize())).observe(canvas);
  }
  observed = deviceSize();

  // The pointer in window pixels, as the program's placement maps them.
  function windowPoint(e) {
    const rect = canvas.getBoundingClientRect();
    if (rect.width <= 0 || rect.height <= 0) return null;
    return [Math.floor(((e.clientX - rect.left) * canvas.width) / rect.width),
      Math.floor(((e.clientY - rect.top) * canvas.height) / rect.height)];
  }

  canvas.addEventListener("pointerdown", (e) => {
    e.preventDefault();
    // A left click, or any tap of a finger or a pen; other mouse buttons do nothing.
    if (e.pointerType === "mouse" && e.button !== 0) return;
    const at = windowPoint(e);
    if (at) push(PRESS, at[0], at[1]);
  });
  let lastMotion = null;
  canvas.addEventListener("pointermove", (e) => {
    if (e.pointerType !== "mouse") return;
    const at = windowPoint(e);
    if (!at || (lastMotion && at[0] === lastMotion[0] && at[1] === lastMotion[1])) return;
    lastMotion = at;
    // Only where the pointer is now: a motion still queued is replaced.
    const last = queue[queue.length - 1];
    if (last && last[0] === MOTION) (last[1] = at[0]), (last[2] = at[1]);
    else push(MOTION, at[0], at[1]);
  });
  // A browser may drop a canvas's pixels (its context lost, then restored blank): the
  // program paints it whole again.
  canvas.addEventListener("contextrestored", repaintWhole);
  for (const type of ["contextmenu", "dblclick", "selectstart", "dragstart"])
    document.addEventListener(type, (e) => e.preventDefault());
  document.addEventListener("touchstart", (e) => e.preventDefault(), { passive: false });
  document.addEventListener("touchmove", (e) => e.preventDefault(), { passive: false });

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      if (document.exitFullscreen) document.exitFullscreen().catch(() => {});
    } else if (canvas.requestFullscreen) {
      canvas.requestFullscreen().catch((e) => console.warn("tessaro: full screen refused: " + e.message));
    }
  }

  const CONTROL_KEYS = { Backspace: "\b", Escape: "\x1b", Delete: "\x7f" };
  window.addEventListener("keydown", (e) => {
    if (e.ctrlKey || e.metaKey) return;  // the browser's own shortcuts
    // The full-screen keys belong to the page, never to the game.
    if (e.key === "F11" || (e.key === "Enter" && e.altKey)) {
      e.preventDefault();
      if (!e.repeat) toggleFullscreen();
      return;
    }
    let code = -1, key = 0, nav = 0;
    if (e.key === "F1") code = e.repeat ? -2 : HELP;  // held down, it opens the rules once
    else if (e.key === "F10") code = F10;
    else if (e.key === "PageUp") code = PAGE_UP;
    else if (e.key === "PageDown") code = PAGE_DOWN;
    else if (e.key in NAV) (code = NAVIGATE), (nav = NAV[e.key]);
    else if (e.key === "Tab") (code = NAVIGATE), (nav = e.shiftKey ? PREVIOUS : NEXT);
    else if (e.key === "Enter" || e.key === " ") (code = NAVIGATE), (nav = ACTIVATE), (key = e.key.charCodeAt(0));
    else if (e.key in CONTROL_KEYS && !e.altKey) (code = KEY), (key = CONTROL_KEYS[e.key].charCodeAt(0));
    else if (e.key.length === 1 && e.key > " " && e.key <= "~" && !e.altKey) (code = KEY), (key = e.key.charCodeAt(0));
    if (code === -1) return;
    e.preventDefault();
    if (code === NAVIGATE) push(code, nav, e.repeat ? 1 : 0, key);
    else if (code >= 0) push(code, 0, 0, key);
  });

  // On touch screens, a small full-screen control in the black beside the picture, where
  // there is room for one.
  const control = document.getElementById("fullscreen");
  let touched = window.matchMedia && window.matchMedia("(pointer: coarse)").matches;
  let picture = [0, 0, 0, 0];
  window.addEventListener("pointerdown", (e) => {
    if (e.pointerType !== "mouse" && !touched) (touched = true), placeControl();
  }, true);
  document.addEventListener("fullscreenchange", () => placeControl());
  // On the lifting of the finger: the page cancels touches, so no click ever comes from one.
  if (control) control.addEventListener("pointerup", (e) => (e.preventDefault(), toggleFullscreen()));
  function placeControl() {
    if (!control) return;
    if (!touched) return;  // hidden from the start; nothing to lay out
    // Canvas pixels to a page pixel, as the canvas is laid out (as the pointer is mapped).
    const rect = canvas.getBoundingClientRect();
    const ratio = rect.width > 0 ? canvas.width / rect.width : window.devicePixelRatio || 1;
    const size = control.offsetWidth || 44;
    const rightRoom = (canvas.width - picture[0] - picture[2]) / ratio, bottomRoom = (canvas.height - picture[1] - picture[3]) / ratio;
    const show = touched && !!canvas.requestFullscreen && !document.fullscreenElement && (rightRoom >= size + 8 || bottomRoom >= size + 8);
    control.hidden = !show;
    if (!show) return;
    if (rightRoom >= size + 8) {
      control.style.left = (picture[0] + picture[2]) / ratio + (rightRoom - size) / 2 + "px";
      control.style.top = picture[1] / ratio + 4 + "px";
    } else {
      control.style.left = (picture[0] + picture[2]) / ratio - size - 4 + "px";
      control.style.top = (picture[1] + picture[3]) / ratio + (bottomRoom - size) / 2 + "px";
    }
  }

  let audio = null;
  let image = null, imageAt = 0;
  // A string for the program, in memory it frees.
  Module.tessaroString = (text) => {
    const size = lengthBytesUTF8(text) + 1, at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
  };
  Module.tessaroPage = {
    state,
    takeEvent(at) {
      const e = queue.shift();
      if (!e) return 0;
      HEAP32.set(e, at);
      return 1;
    },
    wait(timeoutMs) {
      if (queue.length) return Promise.resolve();
      if (timeoutMs < 0) {
        if (!state.waits) state.firstWait = performance.now();
        state.waits++;
        state.waiting = true;
      }
      return new Promise((resolve) => {
        wake = () => {
          wake = null;
          state.waiting = false;
          clearTimeout(waitTimer);
          resolve();
        };
        if (timeoutMs >= 0) waitTimer = setTimeout(wake, timeoutMs);
      });
    },
    windowSize() {
      return observed;
    },
    // The window's pixels (RGBA, width x height of them at `pixels`) and the rectangles of
    // them painted (x, y, w, h each); a new size takes the canvas's new size in the same
    // step, so no frame shows it blank. The pixels are put on the canvas straight from the
    // program's memory, through one image over them kept while they stay where they are.
    paint(pixels, width, height, rects, count, pictureRect, started) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      picture = state.picture = pictureRect;
      if (count && (!image || image.data.buffer !== HEAPU8.buffer || imageAt !== pixels || image.width !== width || image.height !== height)) {
        image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, 4 * width * height), width, height);
        imageAt = pixels;
      }
      for (let i = rects; i < rects + 4 * count; i += 4)
        context.putImageData(image, 0, 0, HEAP32[i], HEAP32[i + 1], HEAP32[i + 2], HEAP32[i + 3]);
      placeControl();
      state.frames++;
      state.frameTime += performance.now() - started;
    },
    beep() {
      try {
        audio = audio || new AudioContext();
        const tone = audio.createOscillator(), gain = audio.createGain();
        gain.gain.value = 0.1;
        tone.connect(gain).connect(audio.destination);
        tone.start();
        tone.stop(audio.currentTime + 0.1);
      } catch (e) {}
    },
  };

  if ("serviceWorker" in navigator && window.isSecureContext)
    window.addEventListener("load", () =>
      navigator.serviceWorker.register("sw.js").catch((e) => console.warn("tessaro: works online only: " + e.message)));
})();
