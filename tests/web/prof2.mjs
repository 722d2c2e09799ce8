import { chromium } from '@playwright/test';
const b = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
for (let i = 0; i < 5; ++i) {
const p = await b.newPage();
await p.goto('http://127.0.0.1:8199/');
await p.waitForFunction(() => performance.getEntriesByName('quorvane-usable').length > 0);
const chooser = p.waitForEvent('filechooser');
await p.click('#load_button');
await (await chooser).setFiles(process.argv[2]);
await p.waitForFunction(() => performance.getEntriesByName('quorvane-library-painted').length > 0);
console.log(await p.evaluate(() => { const t = (n) => performance.getEntriesByName(n)[0].startTime; let prev = t('quorvane-library-asked'); return ['p-read','p-load','p-resets','p-show','p-seek','p-view','p-status','quorvane-library-painted'].map(n => { const d = t(n) - prev; prev = t(n); return n + ' ' + d.toFixed(1); }).join(', '); }));
await p.close();
}
await b.close();
