// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a new user meets it, on a laptop, a large screen and a phone,
// light and dark: what must show, nothing overlapping or wider than the
// window, no WCAG 2.1 A/AA violation that axe-core finds in any state of
// the page, the warning colour readable, and the whole work done by keys.
import { chromium, test, expect } from '@playwright/test';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { choose, fileTransfer, fixture, loadLibrary, openPage, showPicture } from './support.js';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The WCAG 2.1 A and AA violations axe-core finds in the page as it is now,
// as "rule: target" lines.
async function axeViolations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document, {
    runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
  }));
  return result.violations.flatMap((v) => v.nodes.map((n) => `${v.id}: ${n.target.join(' ')} (${n.failureSummary})`));
}

// The layout faults a user sees at once: a page wider than the window, and
// visible controls lying over one another.
async function layoutFaults(page) {
  return page.evaluate(() => {
    const faults = [];
    const root = document.documentElement;
    const modal = document.querySelector('dialog[open]');
    if (root.scrollWidth > root.clientWidth) faults.push(`page ${root.scrollWidth} px wide in ${root.clientWidth}`);
    const controls = [...document.querySelectorAll('button, input, a, [role=grid], [role=listbox], #status_label, h1, #drop_zone')]
      .filter((e) => e.type !== 'file' && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden')
      // An open box lies over the page on purpose: only its own controls count.
      .filter((e) => (modal ? modal.contains(e) : !e.closest('dialog')));
    const boxes = controls.map((e) => ({ e, r: e.getBoundingClientRect() }));
    const name = (e) => e.id || e.textContent.trim().slice(0, 20);
    for (const { e, r } of boxes) {
      if (r.right > root.clientWidth + 0.5 || r.left < -0.5) faults.push(`${name(e)} outside the window`);
    }
    for (let i = 0; i < boxes.length; ++i) {
      for (let j = i + 1; j < boxes.length; ++j) {
        const a = boxes[i];
        const b = boxes[j];
        if (a.e.contains(b.e) || b.e.contains(a.e)) continue;
        const overlap = Math.min(a.r.right, b.r.right) - Math.max(a.r.left, b.r.left) > 0.5 &&
          Math.min(a.r.bottom, b.r.bottom) - Math.max(a.r.top, b.r.top) > 0.5;
        if (overlap) faults.push(`${name(a.e)} overlaps ${name(b.e)}`);
      }
    }
    return faults;
  });
}

async function expectSound(page, state) {
  expect(await layoutFaults(page), state).toEqual([]);
  expect(await axeViolations(page), state).toEqual([]);
}

// Drops `path` on the element `selector` as a file manager would.
async function drop(page, path, selector) {
  const transfer = await fileTransfer(page, path);
  await page.dispatchEvent(selector, 'dragenter', { dataTransfer: transfer });
  await expect(page.locator(selector)).toHaveClass(/dragging/);
  await page.dispatchEvent(selector, 'drop', { dataTransfer: transfer });
}

const screens = [
  { name: 'laptop', viewport: { width: 1366, height: 768 }, colorScheme: 'light' },
  { name: 'large screen', viewport: { width: 1920, height: 1080 }, colorScheme: 'light' },
  { name: 'phone', viewport: { width: 390, height: 844 }, colorScheme: 'light', isMobile: true, hasTouch: true },
  { name: 'laptop, dark', viewport: { width: 1366, height: 768 }, colorScheme: 'dark' },
  { name: 'phone, dark', viewport: { width: 390, height: 844 }, colorScheme: 'dark', isMobile: true, hasTouch: true },
];

for (const screen of screens) {
  test(`every state of the page on a ${screen.name}: what must show, nothing overlapping, no axe violation`, async ({ browser }) => {
    const { name, ...options } = screen;
    const context = await browser.newContext(options);
    const page = await context.newPage();
    await openPage(page);
    await expect(page.locator('h1')).toBeInViewport();
    await expect(page.locator('#drop_zone')).toBeInViewport();
    const zone = await page.locator('#drop_zone').boundingBox();
    expect(zone.width).toBeGreaterThan(300);  // large: a target that cannot be missed
    expect(zone.height).toBeGreaterThan(120);
    await expectSound(page, 'start');

    await page.click('#help_link');
    await expect(page.locator('#help')).toBeVisible();
    await expect(page.locator('#help')).toContainText('Ctrl');
    await expectSound(page, 'help');
    await page.keyboard.press('Escape');
    await expect(page.locator('#help')).toBeHidden();

    const file = fixture('v15.dfu');
    await drop(page, file, '#drop_zone');
    await expect(page).toHaveTitle('Quorvane   ->  v15.dfu');
    await expect(page.locator('#status_label')).toContainText('checksum ok');
    // The hex view takes the height the window leaves: rows to its bottom.
    await expect(page.locator('.hex-row').first()).toHaveText(/^000000: 44 66 75 53/);
    const fill = await page.evaluate(() => {
      const view = document.getElementById('HexEditor1').getBoundingClientRect();
      const status = document.getElementById('status_label').getBoundingClientRect();
      return { gap: status.top - view.bottom, rows: document.querySelectorAll('.hex-row').length, height: view.height };
    });
    expect(fill.gap).toBeLessThan(24);
    expect(fill.rows).toBeGreaterThanOrEqual(Math.floor((fill.height - 2) / 16));
    await expect(page.locator('.hex-row').nth(fill.rows - 2)).toBeInViewport();
    await expectSound(page, 'hex view');

    // A comparison with a library cut inside picture 2: the lines and the pictures side by side.
    await choose(page, () => page.click('#compare_button'), fixture('short-picture.dfu'));
    await expect(page.locator('#compare_lines li').first()).toBeVisible();
    await expectSound(page, 'comparison');
    await page.keyboard.press('Escape');
    await expect(page.locator('#compare_dialog')).toBeHidden();

    await page.click('#images_button');
    await showPicture(page, 2);
    await expect(page.locator('#size_image1_label')).toHaveText('480 X 272');
    // 1:1 where the half has room for it, two thirds where not.
    const room = await page.locator('#panel_image1').evaluate((e) => e.clientWidth - 8);
    await expect(page.locator(room >= 480 ? '#Image1' : '#Image1scaled')).toBeVisible();
    await expectSound(page, 'images');

    await page.click('#languages_button');
    await page.click('#lang1_button');
    await page.locator('#LanguageListBox .row').nth(2).click();
    await page.locator('#edt_line_maskedit').press('End');
    await page.locator('#edt_line_maskedit').type('!');
    await expect(page.locator('#pending_label')).toBeVisible();
    // The list is as tall as the page leaves it.
    const list = await page.locator('#LanguageListBox').boundingBox();
    expect(list.height).toBeGreaterThan(screen.viewport.height * 0.3);
    await expectSound(page, 'languages');

    await page.click('#load_button');
    await expect(page.locator('#message_box')).toBeVisible();  // the retyped line: transfer it?
    await expectSound(page, 'question');
    await choose(page, () => page.getByRole('button', { name: 'Discard' }).click(), fixture('model13.dfu'));
    await expect(page.locator('#Label1')).toBeVisible();
    await expectSound(page, 'refused');
    await context.close();
  });
}

// WCAG's relative luminance and contrast ratio of two CSS rgb() colours.
function contrast(a, b) {
  const luminance = (css) => {
    const [r, g, b2] = css.match(/[\d.]+/g).slice(0, 3).map(Number).map((v) => {
      const c = v / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b2;
  };
  const [l1, l2] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (l1 + 0.05) / (l2 + 0.05);
}

// The colour of `selector`'s text and of the ground it stands on.
async function colours(page, selector) {
  return page.locator(selector).evaluate((e) => {
    let ground = e;
    while (ground && getComputedStyle(ground).backgroundColor.match(/rgba\(.*, 0\)|transparent/)) ground = ground.parentElement;
    return { text: getComputedStyle(e).color, ground: getComputedStyle(ground ?? document.body).backgroundColor };
  });
}

for (const colorScheme of ['light', 'dark']) {
  test(`the warning colour is readable in the ${colorScheme} theme: contrast at least 4.5:1`, async ({ browser }) => {
    const context = await browser.newContext({ colorScheme, viewport: { width: 1366, height: 768 } });
    const page = await context.newPage();
    await openPage(page);
    await loadLibrary(page, fixture('cut-raw.dfu'));  // cut without a fresh checksum
    await expect(page.locator('#status_label')).toHaveClass(/alarm/);
    const status = await colours(page, '#status_label');
    const normal = await colours(page, '#load_button');
    expect(status.text).not.toBe(normal.text);  // the warning stands out
    expect(contrast(status.text, status.ground)).toBeGreaterThanOrEqual(4.5);
    await loadLibrary(page, fixture('model13.dfu'));
    const notice = await colours(page, '#Label1');
    expect(notice.text).toBe(status.text);
    expect(contrast(notice.text, notice.ground)).toBeGreaterThanOrEqual(4.5);
    await context.close();
  });
}

// The outline that shows where the keys go: at least 2 px, not "none".
async function focusShown(page) {
  return page.evaluate(() => {
    const e = document.activeElement;
    if (e === document.body) return { id: 'body', shown: false };
    const style = getComputedStyle(e);
    return { id: e.id || e.textContent.trim(), shown: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2 };
  });
}

// Presses Tab until the control `id` has the focus; every control passed
// on the way shows that it has it.
async function tabTo(page, id) {
  for (let i = 0; i < 20; ++i) {
    await page.keyboard.press('Tab');
    const focus = await focusShown(page);
    if (focus.id === 'body') continue;  // the browser's own bar, between the page's last control and its first
    expect(focus.shown, `focus on ${focus.id} is visible`).toBe(true);
    if (focus.id === id) return;
  }
  throw new Error(`Tab never reaches ${id}`);
}

test('the whole work by keys: load, hex view announced, a picture, a line retyped and transferred, save', async ({ page }) => {
  // Playwright catches file dialogs only once it listens for them; a key
  // opens one sooner than a click would let it start listening.
  page.on('filechooser', () => {});
  await openPage(page);
  await expect(page.locator('#status_label')).toHaveAttribute('aria-live', 'polite');
  await tabTo(page, 'help_link');
  await page.keyboard.press('Enter');
  await expect(page.locator('#help')).toBeVisible();
  await page.keyboard.press('Escape');
  await tabTo(page, 'choose_button');
  await choose(page, () => page.keyboard.press('Enter'), fixture('v15.dfu'));
  await expect(page).toHaveTitle('Quorvane   ->  v15.dfu');

  // The start screen goes, and the keys go on in the hex view; its cursor
  // is its active cell, named by offset and byte.
  await expect(page.locator('#HexEditor1')).toBeFocused();
  const grid = page.locator('#HexEditor1');
  await expect(grid).toHaveAttribute('aria-activedescendant', 'hex_cursor');
  await expect(page.locator('#hex_cursor')).toHaveAttribute('aria-label', 'offset 0, byte 44');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowRight');
  await expect(page.locator('#hex_cursor')).toHaveAttribute('aria-label', 'offset 11, byte 61');
  await expect(page.locator('#hex_cursor')).toHaveText('61');

  await tabTo(page, 'images_button');
  await page.keyboard.press('Enter');
  await tabTo(page, 'nr_edit');
  await page.keyboard.press('ArrowUp');
  await expect(page.locator('#size_image1_label')).toHaveText('480 X 272');
  await tabTo(page, 'languages_button');
  await page.keyboard.press('Enter');
  await tabTo(page, 'lang1_button');
  await page.keyboard.press('Enter');
  await tabTo(page, 'LanguageListBox');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  const list = page.locator('#LanguageListBox');
  await expect(list).toHaveAttribute('aria-activedescendant', 'line_1');
  await expect(page.locator('#line_1')).toHaveAttribute('aria-selected', 'true');
  await tabTo(page, 'edt_line_maskedit');
  await page.keyboard.press('End');
  await page.keyboard.type('!');
  await tabTo(page, 'transfer_language_button');
  await page.keyboard.press('Enter');
  await expect(page.locator('#status_label')).toContainText('modified');
  await page.keyboard.press('Control+s');
  await expect(page.locator('#status_label')).toContainText(/saved \d\d:\d\d$/);
});

test('installable: Chromium finds nothing missing, the manifest names the icons, screenshots and the .dfu files it opens', async ({ request, baseURL }, testInfo) => {
  // A profile of its own: Chromium offers no install in a private window,
  // which every other test's context is.
  const context = await chromium.launchPersistentContext(testInfo.outputPath('profile'), {
    ...testInfo.project.use.launchOptions, headless: true, baseURL,
  });
  const page = context.pages()[0] ?? await context.newPage();
  await openPage(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await page.context().newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  expect(installabilityErrors).toEqual([]);
  const { errors, parsed } = await cdp.send('Page.getAppManifest', { manifestId: undefined }).then((m) => ({ ...m, parsed: m.data && JSON.parse(m.data) }));
  expect(errors).toEqual([]);
  expect(parsed.description).toContain("Change the pictures and texts of your device's library file");
  // Every icon and screenshot is there, in the size it claims.
  const pngSize = (bytes) => `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
  const sizes = [];
  for (const { src, sizes: claimed, type } of [...parsed.icons, ...parsed.screenshots]) {
    const response = await request.get(src);
    expect(response.ok(), src).toBe(true);
    if (type === 'image/png') expect(pngSize(await response.body()), src).toBe(claimed);
    sizes.push(claimed);
  }
  for (const size of ['48x48', '96x96', '144x144', '180x180', '192x192', '512x512']) expect(sizes).toContain(size);
  expect(parsed.screenshots.map((s) => s.form_factor).sort()).toEqual(['narrow', 'wide']);
  expect(parsed.file_handlers).toEqual([
    { action: './', accept: { 'application/x-quorvane-library': ['.dfu'] }, launch_type: 'single-client' },
  ]);
  await context.close();
});
