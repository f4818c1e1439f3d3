// The page's side of a conversion, as the window does it: the choices and the input box to the
// engine, the output into the output box, the characters that could not be converted marked in
// the input box, and the message after them.
const soranagi = startSoranagi();

function byId(id) {
  return document.getElementById(id);
}

// Shows the input's text again behind the input box, with the failed ranges marked; no ranges
// clear the marks.
function markFailures(input, marks, failed) {
  const text = input.value;
  const pieces = [];
  let at = 0;
  for (const { start, end } of failed) {
    pieces.push(document.createTextNode(text.slice(at, start)));
    const mark = document.createElement("mark");
    mark.textContent = text.slice(start, end);
    pieces.push(mark);
    at = end;
  }
  // After a last line break the box shows an empty line, which the marks show only with a
  // character on it.
  if (failed.length > 0) pieces.push(document.createTextNode(text.slice(at) + "\u200b"));
  marks.replaceChildren(...pieces);
  marks.scrollTop = input.scrollTop;
  if (failed.length > 0) {
    input.setAttribute("aria-invalid", "true");
    input.setAttribute("aria-errormessage", "failure");
  } else {
    input.removeAttribute("aria-invalid");
    input.removeAttribute("aria-errormessage");
  }
}

function start() {
  const input = byId("memBefore");
  const output = byId("memAfter");
  const marks = byId("memBeforeMarks");
  const failure = byId("failure");
  const about = byId("frmVersionInfo");
  const checked = (name) => document.querySelector(`input[name="${name}"]:checked`).value;

  // Until the engine has been compiled, a conversion waits for it, and the output box says that
  // it is busy meanwhile.
  async function execute() {
    output.setAttribute("aria-busy", "true");
    try {
      const { encrypt, decrypt } = await soranagi;
      const convert = checked("rdoDirect") === "encrypt" ? encrypt : decrypt;
      const { output: text, failed } = convert(input.value, { cipher: checked("rdoKind") });
      output.value = text;
      // A text with nothing to mark leaves the marks alone, so that a long one is not laid out twice.
      if (failed.length > 0 || marks.firstChild) markFailures(input, marks, failed);
      failure.hidden = failed.length === 0;
    } finally {
      output.removeAttribute("aria-busy");
    }
  }

  byId("btnExecute").addEventListener("click", execute);
  // Ctrl+Enter in either box runs 実行, as Enter makes a line break there.
  for (const box of [input, output])
    box.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && (event.ctrlKey || event.metaKey)) {
        event.preventDefault();
        execute();
      }
    });
  // The marks and the message stay until the input is edited.
  input.addEventListener("input", () => {
    if (marks.firstChild) markFailures(input, marks, []);
    failure.hidden = true;
  });
  input.addEventListener("scroll", () => {
    marks.scrollTop = input.scrollTop;
  });

  byId("About1").addEventListener("click", () => about.showModal());
  byId("btnOK").addEventListener("click", () => about.close());
}

start();
