// Chromium's accessibility tree of a page, as a screen reader gets it (CDP Accessibility):
// each node's role, name, description, live setting and the text of its contents.
export async function readAccessibilityTree(page) {
  const session = await page.createCDPSession();
  const { nodes } = await session.send("Accessibility.getFullAXTree");
  await session.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const textOf = (node) =>
    node.role?.value === "StaticText" ? node.name.value : (node.childIds ?? []).map((id) => textOf(byId.get(id))).join("");
  return nodes
    .filter((node) => !node.ignored)
    .map((node) => {
      const property = (name) => node.properties?.find((p) => p.name === name)?.value.value;
      return {
        role: node.role?.value,
        name: node.name?.value ?? "",
        description: node.description?.value ?? "",
        live: property("live"),
        checked: property("checked"),
        disabled: property("disabled"),
        text: textOf(node),
      };
    });
}

// The nodes of a role, optionally with a name.
export const nodesOf = (tree, role, name) =>
  tree.filter((node) => node.role === role && (name === undefined || node.name === name));

// A text as a screen reader speaks it: a line break is a pause like a blank.
export const spoken = (text) => text.replace(/\s+/g, " ").trim();

// The texts that live regions hold, as spoken.
export const liveTexts = (tree) => tree.filter((node) => node.live === "polite").map((node) => spoken(node.text));
