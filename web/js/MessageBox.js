// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's error box and questions, as modal boxes inside the page: the
// first answer is the default (Enter), the last one Escape's unless the
// question names another.
const box = document.getElementById('message_box');
const text = document.getElementById('message_text');
const buttons = document.getElementById('message_buttons');

let pending = null;

// The help counts too: while it is open, keys and drops wait.
export function messageBoxOpen() {
  return box.open || document.getElementById('help').open;
}

// Resolves with the index of the answer chosen; Escape chooses the one at
// `escape`.
export function askQuestion(question, answers, escape = answers.length - 1) {
  return new Promise((resolve) => {
    text.textContent = question;
    buttons.replaceChildren();
    const finish = (index) => {
      pending = null;
      box.close();
      resolve(index);
    };
    pending = () => finish(escape);
    answers.forEach((answer, index) => {
      const b = document.createElement('button');
      b.textContent = answer;
      b.addEventListener('click', () => finish(index));
      buttons.append(b);
    });
    box.showModal();
    buttons.firstChild.focus();
  });
}

export async function showError(message) {
  await askQuestion(message, ['OK']);
}

// Escape answers with the last button.
box.addEventListener('cancel', (event) => {
  event.preventDefault();
  if (pending) pending();
});
