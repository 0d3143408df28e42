// The modal box a failure is reported in: titled as the desktop program's box, with the
// message as the core words it and one OK button. Resolves when the user has closed it.
const box = () => document.getElementById("failure-box");

export function configureFailureBox(title) {
  document.getElementById("failure-title").textContent = title;
}

export function reportFailure(message) {
  if (!message) return Promise.resolve();
  const dialog = box();
  const before = document.activeElement;
  document.getElementById("failure-message").textContent = message;
  return new Promise((resolve) => {
    dialog.addEventListener(
      "close",
      () => {
        if (before && before.isConnected && !before.closest("[hidden]")) before.focus();
        resolve();
      },
      { once: true },
    );
    if (dialog.open) dialog.close();
    dialog.showModal();
    document.getElementById("failure-ok").focus();
  });
}

export function failureShown() {
  return box().open;
}
