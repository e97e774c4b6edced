/** A refusal of an MCP tool: its message is the sentence the calling AI app reads. */
export class McpToolError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'McpToolError';
  }
}
